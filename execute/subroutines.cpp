// SUB and FNC calls, RESULT, the returns END_SUB/EXIT_SUB and END_FNC/EXIT_FNC, and
// DIM_LOCAL. Parameters and locals are ordinary variables named OWNER!NAME.
#include "execute/execute.h"

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// Active calls of either kind beyond this are refused like the GOSUB nesting limit.
constexpr int32_t Max_Active_Calls = 1000;

// Index of the last entry of Table named Name (upper case), 0 when none.
size_t Last_Named(const std::vector<TRoutine_Entry>& Table, const std::string& Name)
{
    size_t Found = 0;
    for (size_t I = 1; I < Table.size(); ++I)
        if (Table[I].Name == Name) Found = I;
    return Found;
}

}  // namespace

void Store_Argument(TForm1& F, const std::string& Parameter, int32_t Type, double X)
{
    if (int32_t I = Find_Exact_Variable(F, Parameter)) {
        Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(I)];
        if (Type == Kind_Integer) V.Integer_Value = Round_To_Int32(X);
        else V.Real_Value = X;
    }
}

void Store_Argument(TForm1& F, const std::string& Parameter, std::string S)
{
    if (int32_t I = Find_Exact_Variable(F, Parameter)) F.Variables.Entries[static_cast<size_t>(I)].String_Value = std::move(S);
}

bool Assign_Argument(TForm1& F, const std::string& Parameter, int32_t Type, const std::string& Argument)
{
    if (Type == Kind_String) {
        std::string S = Evaluate_String(F, Argument);
        if (F.Expression_Error) { Report_Error(F, 52); return false; }  // string expression
        Store_Argument(F, Parameter, std::move(S));
        return true;
    }
    double X = Evaluate_Numeric(F, Argument);
    if (F.Expression_Error) { Report_Error(F, 29); return false; }  // arithmetic expression
    Store_Argument(F, Parameter, Type, X);
    return true;
}

namespace {

// Splits the line as written into a legal routine name and its argument text.
bool Call_Parts(const std::string& W, std::string& Name, std::string& Args)
{
    size_t Open = W.find('(');
    if (W.empty() || W.back() != ')' || Open == std::string::npos) return false;
    Name = Upper_Case(W.substr(0, Open));
    Args = W.substr(Open + 1, W.size() - Open - 2);
    return Is_Legal_Name(Name);
}

// Cuts the next argument off Args; without a separating comma the whole text is the argument
// and Args stays as it is.
std::string Next_Argument(std::string& Args, bool& Had_Comma)
{
    size_t C = Position_Virgule_Entre_Parametres(Args);
    Had_Comma = C != 0;
    if (!Had_Comma) return Args;
    std::string Argument = Args.substr(0, C - 1);
    Args = Args.substr(C);
    return Argument;
}

// Deletes the DIM_LOCAL variables of the routine (OWNER!... that are not parameters).
void Delete_Locals(TForm1& F, const TRoutine_Entry& R)
{
    const int32_t First = F.Variables.First_Local;
    if (First >= F.Variables.Next_Free_Variable) return;  // nothing but parameters carries a prefix
    const std::string Prefix = R.Name + "!";
    // From the last entry down to the lowest a local can be: each removal moves only the
    // entries above it, which are already done.
    for (int32_t I = F.Variables.Next_Free_Variable - 1; I >= First; --I) {
        const std::string& Name = F.Variables.Entries[static_cast<size_t>(I)].Name;
        if (Name.rfind(Prefix, 0) != 0) continue;
        bool Parameter = false;
        for (const std::string& P : R.Parameters) Parameter = Parameter || P == Name;
        if (!Parameter) Free_Variable(F, I);
    }
}

void Enter_Call(TForm1& F, bool Fnc, size_t Entry)
{
    const TRoutine_Entry& R = (Fnc ? F.Blocks.Fncs : F.Blocks.Subs)[Entry];
    F.Call_Kinds.push_back(Fnc);
    if (Fnc) {
        F.Fnc_Active = true;
        F.Active_Fnc_Name = R.Name;
        F.Active_Fnc_Index = static_cast<int32_t>(Entry);
        ++F.Fnc_Depth;
        F.Fnc_Returns.push_back(F.Current_Line);
        F.Fnc_Entries.push_back(static_cast<int32_t>(Entry));
    } else {
        F.Sub_Active = true;
        F.Active_Sub_Name = R.Name;
        F.Active_Sub_Index = static_cast<int32_t>(Entry);
        ++F.Sub_Depth;
        F.Sub_Returns.push_back(F.Current_Line);
        F.Sub_Entries.push_back(static_cast<int32_t>(Entry));
    }
    F.Current_Line = R.Line;
    Scope_Changed(F);  // the routine's names now come first
}

void Leave_Call(TForm1& F, bool Fnc)
{
    std::vector<TRoutine_Entry>& Table = Fnc ? F.Blocks.Fncs : F.Blocks.Subs;
    int32_t& Depth = Fnc ? F.Fnc_Depth : F.Sub_Depth;
    if (Depth == 0) {
        Report_Error(F, Fnc ? 217 : 152);  // END_FNC / END_SUB without call
        return;
    }
    size_t Entry = static_cast<size_t>(Fnc ? F.Active_Fnc_Index : F.Active_Sub_Index);
    Delete_Locals(F, Table[Entry]);
    std::vector<int32_t>& Returns = Fnc ? F.Fnc_Returns : F.Sub_Returns;
    std::vector<int32_t>& Entries = Fnc ? F.Fnc_Entries : F.Sub_Entries;
    F.Current_Line = Returns.back();
    Returns.pop_back();
    Entries.pop_back();
    --Depth;
    if (!F.Call_Kinds.empty()) F.Call_Kinds.pop_back();
    if (Fnc && !F.Saved_Result_Variables.empty()) {
        // A recursive call must not leave its own result variable to the call it returns
        // into: that call still has to deliver its result where its caller reads it.
        if (Depth > 0) Table[Entry].Result_Variable = F.Saved_Result_Variables.back();
        F.Saved_Result_Variables.pop_back();
    }
    if (Depth == 0) {
        (Fnc ? F.Fnc_Active : F.Sub_Active) = false;
        Scope_Changed(F);
        return;
    }
    // The call returned into is the active one again.
    (Fnc ? F.Active_Fnc_Name : F.Active_Sub_Name) = Table[static_cast<size_t>(Entries.back())].Name;
    (Fnc ? F.Active_Fnc_Index : F.Active_Sub_Index) = Entries.back();
    Scope_Changed(F);
}

}  // namespace

bool Sub_Call_Allowed(const TForm1& F) { return F.Sub_Depth + F.Fnc_Depth < Max_Active_Calls; }

void Enter_Sub(TForm1& F, size_t Entry) { Enter_Call(F, false, Entry); }

namespace {

// One argument text per parameter of R, cut off Args; false when a parameter has none.
bool Cut_Arguments(const TRoutine_Entry& R, std::string& Args, std::vector<std::string>& Arguments, bool& Had_Comma)
{
    Arguments.clear();
    for (size_t K = 0; K < R.Parameters.size(); ++K) {
        if (K > 0 && !Had_Comma) return false;
        Arguments.push_back(Next_Argument(Args, Had_Comma));
    }
    return true;
}

}  // namespace

bool Sub_Call_Parts(TForm1& F, const std::string& Written, size_t& Entry, std::vector<std::string>& Arguments)
{
    std::string Name, Args;
    if (!Call_Parts(Written, Name, Args)) return false;
    Entry = Last_Named(F.Blocks.Subs, Name);
    if (Entry == 0) return false;
    const TRoutine_Entry& R = F.Blocks.Subs[Entry];
    bool Had_Comma = false;
    return Cut_Arguments(R, Args, Arguments, Had_Comma) && (R.Parameters.empty() || !Had_Comma);
}

bool Fnc_Call_Parts(TForm1& F, const std::string& Written, size_t& Entry, std::vector<std::string>& Arguments,
                    std::string& Result_Variable)
{
    std::string Name, Args;
    if (!Call_Parts(Written, Name, Args) || Last_Named(F.Blocks.Subs, Name) != 0) return false;
    Entry = Last_Named(F.Blocks.Fncs, Name);
    if (Entry == 0) return false;
    const TRoutine_Entry& R = F.Blocks.Fncs[Entry];
    bool Had_Comma = false;
    if (!Cut_Arguments(R, Args, Arguments, Had_Comma)) return false;
    // A call line of the expansion names its result variable after the last argument.
    if (!R.Parameters.empty() && !Had_Comma) return false;
    Result_Variable = Upper_Case(Trim(Args));
    return true;
}

void Enter_Fnc(TForm1& F, size_t Entry, const std::string& Result_Variable)
{
    std::string& Current = F.Blocks.Fncs[Entry].Result_Variable;
    F.Saved_Result_Variables.push_back(Current);
    Current = Result_Variable;
    Enter_Call(F, true, Entry);
}

bool Try_Routine_Call(TForm1& F)
{
    std::string Name, Args;
    if (!Call_Parts(F.Written_Line, Name, Args)) return false;

    if (size_t Sub = Last_Named(F.Blocks.Subs, Name)) {
        const TRoutine_Entry R = F.Blocks.Subs[Sub];
        std::vector<std::string> Arguments;
        bool Had_Comma = false;
        for (size_t K = 0; K < R.Parameters.size(); ++K) {
            if (K > 0 && !Had_Comma) { Report_Error(F, 156); return true; }  // too few arguments
            Arguments.push_back(Next_Argument(Args, Had_Comma));
        }
        // A comma left after the last parameter: too many arguments, no SUB call.
        if (!R.Parameters.empty() && Had_Comma) return false;
        if (!Sub_Call_Allowed(F)) { Report_Structure_Error(F, 27); return true; }
        for (size_t K = 0; K < R.Parameters.size(); ++K)
            if (!Assign_Argument(F, R.Parameters[K], R.Parameter_Types[K], Arguments[K])) return true;
        Enter_Call(F, false, Sub);
        return true;
    }

    size_t Fnc = Last_Named(F.Blocks.Fncs, Name);
    if (Fnc == 0) return false;
    const TRoutine_Entry R = F.Blocks.Fncs[Fnc];
    std::vector<std::string> Arguments;
    bool Had_Comma = false;
    for (size_t K = 0; K < R.Parameters.size(); ++K) {
        if (K > 0 && !Had_Comma) { Report_Error(F, 218); return true; }  // too few arguments
        Arguments.push_back(Next_Argument(Args, Had_Comma));
    }
    if (!Sub_Call_Allowed(F)) { Report_Structure_Error(F, 27); return true; }
    for (size_t K = 0; K < R.Parameters.size(); ++K)
        if (!Assign_Argument(F, R.Parameters[K], R.Parameter_Types[K], Arguments[K])) return true;
    // What is left after the last parameter names the variable that receives the result.
    Enter_Fnc(F, Fnc, Upper_Case(Trim(Args)));
    return true;
}

void Execute_Result(TForm1& F)
{
    if (F.Active_Fnc_Index == 0) return;  // no FNC called yet: nothing to store into
    const TRoutine_Entry& R = F.Blocks.Fncs[static_cast<size_t>(F.Active_Fnc_Index)];
    std::string Target = R.Result_Variable;
    int32_t Type = R.Result_Type;
    if (Type == Kind_String) {
        std::string S = Evaluate_String(F, F.P[1]);
        if (F.Expression_Error) { Report_Error(F, 52); return; }
        if (int32_t I = Find_Variable(F, Target)) F.Variables.Entries[static_cast<size_t>(I)].String_Value = S;
        return;
    }
    double X = Evaluate_Numeric(F, F.P[1]);
    if (F.Expression_Error) { Report_Error(F, 29); return; }
    int32_t I = Find_Variable(F, Target);
    if (I == 0) return;
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(I)];
    if (Type == Kind_Integer) V.Integer_Value = Round_To_Int32(X);
    else V.Real_Value = X;
}

void Execute_End_Sub(TForm1& F) { Leave_Call(F, false); }

void Execute_End_Fnc(TForm1& F) { Leave_Call(F, true); }

void Execute_Dim_Local(TForm1& F)
{
    if (!F.Sub_Active && !F.Fnc_Active) { Report_Error(F, 153); return; }  // outside SUB or FNC
    bool Fnc = !F.Call_Kinds.empty() && F.Call_Kinds.back();
    const TRoutine_Entry& R = Fnc ? F.Blocks.Fncs[static_cast<size_t>(F.Active_Fnc_Index)]
                                  : F.Blocks.Subs[static_cast<size_t>(F.Active_Sub_Index)];
    TLocal_Owner Owner{R.Name + "!", &R.Parameters};
    Declare_List(F, F.P[1], &Owner);
}
