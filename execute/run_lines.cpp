// The main loop: runs program lines one after the other, compiled where they can be, until
// the program ends, stops, or is asked to stop; and the statement budget of fuzzed runs.
#include "execute/execute.h"

#include "errors/errors.h"
#include "events/events.h"
#include "expressions/expressions.h"
#include "state/form1.h"
#include "state/state.h"

void Run_Lines(TForm1& F)
{
    const bool Compiled = !Reference_Mode();
    F.Events.Injected.clear();  // events of a run that has ended are not carried into this one
    while (F.Current_Line <= F.Last_Line) {
        bool Counted = F.Statement_Budget >= 0;  // set by fuzzing only
        if (Counted) {
            if (Statement_Budget_Spent(F)) break;
        } else if (Compiled && !F.Trace_On) {
            // Lines with compiled forms run there, up to one that needs the ordinary path.
            if (Run_Compiled_Lines(F)) break;
            if (F.Current_Line > F.Last_Line) break;
        }
        const std::string& Line = F.Program_Lines[static_cast<size_t>(F.Current_Line)];
        if (!Line.empty()) {
            F.Re_Execute = false;
            if (Counted && Compiled && !F.Trace_On && Run_Compiled_Line(F)) {
                if (F.Error_Flag || F.Terminate_Requested || Stop_Requested()) break;
                if (!F.Events.Injected.empty()) Enter_Injected_Events(F);
            } else {
                F.Current_Text = Line;
                if (F.Trace_On)
                    Write_Trace(F, "->line=" + std::to_string(F.Line_Numbers[static_cast<size_t>(F.Current_Line)]));
                Analyse_Ligne_Du_Source(F);
                if (F.Error_Flag) break;
                if (F.Re_Execute) {
                    Analyse_Ligne_Du_Source(F);
                    if (F.Error_Flag) break;
                }
                // The user closed the window while the statement let messages through, or the
                // process was asked to stop from outside.
                if (F.Terminate_Requested || Stop_Requested()) break;
                // Handlers of events that arrived while the statement let messages through
                // run next, each returning to where the one before it would have gone on.
                if (!F.Events.Injected.empty()) Enter_Injected_Events(F);
            }
        }
        ++F.Current_Line;
    }
    F.Events.Injected.clear();  // they arrived during the statement that ended the run
    Close_Trace(F, "*** TRACE OFF ***");
    if (F.Terminate_Requested && F.Embedded_Program) F.Platform->Request_Terminate(0);
}

bool Statement_Budget_Spent(TForm1& F)
{
    if (F.Statement_Budget < 0) return false;
    if (F.Statement_Budget == 0) return true;
    // A long line counts as many statements: reducing its expressions takes time that grows
    // with the square of their length, and the budget is there to bound the time of a run.
    // A line that weighs more than what is left is not started, so that even the first line
    // of a run cannot take longer than the whole budget allows.
    size_t Line = static_cast<size_t>(F.Current_Line);
    bool Program_Line = F.Current_Line >= 0 && Line < F.Program_Lines.size();
    int64_t Length = static_cast<int64_t>(Program_Line ? F.Program_Lines[Line].size() : F.Current_Text.size());
    int64_t Weight = 1 + Length * Length / 4096;
    if (Weight > F.Statement_Budget) {
        F.Statement_Budget = 0;
        return true;
    }
    F.Statement_Budget -= Weight;
    return false;
}

void Run_Lines_Guarded(TForm1& F)
{
    try {
        Run_Lines(F);
    } catch (const EConversion_Error& E) {
        Gestion_Erreurs_Externes(F, E.Message);
    } catch (const std::exception& E) {
        Gestion_Erreurs_Externes(F, E.what());
    }
}

void Gestion_Erreurs_Externes(TForm1& F, const std::string& Message)
{
    size_t Line = static_cast<size_t>(F.Current_Line);
    bool Known = F.Current_Line >= 0 && Line < F.Line_Numbers.size();
    std::string Where = Known ? "Ligne = " + std::to_string(F.Line_Numbers[Line]) : std::string();
    F.Platform->Message_Box("Erreur Externe \r\n" + Where + "\r\n" + Message);
    if (Known && Line < F.Program_Lines.size())
        F.Platform->Message_Box("Gestion_Erreurs_Externes.\r\n N\xB0 de ligne " + std::to_string(F.Line_Numbers[Line]) +
                                "\r\n" + " Ligne source " + F.Program_Lines[Line]);
    F.Exception_Seen = true;
    F.Error_Flag = true;  // the run is abandoned; the process carries on as after END
}
