// The one Qt place that knows the interpreter's code page: 8-bit (Windows-1252) texts of the
// core become QStrings on their way to a widget and come back as 8-bit texts.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "state/state.h"

// An 8-bit text of the core as a QString.
inline QString To_QString(const std::string& Text)
{
    // ASCII reads the same in Latin-1: most texts go over without an intermediate copy.
    if (Is_Ascii(Text)) return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
    const std::string Utf8 = Cp1252_To_Utf8(Text);
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

// A QString as an 8-bit text; characters the code page lacks become "?".
inline std::string To_8_Bit(const QString& Text)
{
    const QByteArray Utf8 = Text.toUtf8();
    std::string Out;
    Utf8_To_Cp1252(std::string(Utf8.constData(), static_cast<size_t>(Utf8.size())), Out);
    return Out;
}

// An 8-bit text with its line ends (CR LF, LF CR, LF or CR) as Qt's "\n".
inline QString To_QString_Lines(const std::string& Text)
{
    std::string Lines;
    Lines.reserve(Text.size());
    for (size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C == '\r' || C == '\n') {
            // A pair of different line-end characters is one line end.
            const char Next = I + 1 < Text.size() ? Text[I + 1] : '\0';
            if ((Next == '\r' || Next == '\n') && Next != C) ++I;
            Lines += '\n';
        } else {
            Lines += C;
        }
    }
    return To_QString(Lines);
}

// A QString whose lines end with "\n" as an 8-bit text whose lines end with CR LF.
inline std::string To_8_Bit_Lines(const QString& Text)
{
    QString Crlf = Text;
    Crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return To_8_Bit(Crlf);
}
