// The trace file: one line per executed statement while TRACE is on, and the error lines.
#include "errors/errors.h"

#include "state/form1.h"

void Write_Trace(TForm1& F, const std::string& Text)
{
    if (!F.Trace_On || F.Trace_File == nullptr) return;
    std::string Line = F.Platform->Date_Text() + "|" + F.Platform->Time_Text() + Text + "\r\n";
    std::fwrite(Line.data(), 1, Line.size(), F.Trace_File);
}

void Close_Trace(TForm1& F, const std::string& Closing_Text)
{
    if (!F.Trace_On) return;
    Write_Trace(F, Closing_Text);
    F.Trace_On = false;
    if (F.Trace_File != nullptr) std::fclose(F.Trace_File);
    F.Trace_File = nullptr;
}
