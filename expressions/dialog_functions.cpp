// The functions that show a dialog and wait for it: message boxes, input boxes and the
// FTEST...$ diagnostics that show how their arguments arrived.
#include <utility>

#include "expressions/function_support.h"
#include "state/form1.h"

namespace {

// A dialog lets window messages through, and an event handler may evaluate expressions
// meanwhile: the tokens of the open evaluation are kept aside and put back when the dialog
// closes, so the call is still where the pass will replace it.
class TEvaluation_Kept {
public:
    explicit TEvaluation_Kept(TForm1& Form)
        : F(Form), Tokens(Form.Token_List), Types(Form.Type_String), Error(Form.Expression_Error),
          Changed(Form.Pass_Changed)
    {
    }
    ~TEvaluation_Kept()
    {
        F.Token_List = std::move(Tokens);
        F.Type_String = std::move(Types);
        F.Expression_Error = Error;
        F.Pass_Changed = Changed;
    }
    TEvaluation_Kept(const TEvaluation_Kept&) = delete;
    TEvaluation_Kept& operator=(const TEvaluation_Kept&) = delete;

private:
    TForm1& F;
    std::vector<std::string> Tokens;
    std::string Types;
    bool Error, Changed;
};

// 1 for OK (0 when the box was closed otherwise); with Yes and No the platform's 1, 2 or 0.
template <TMessage_Kind Kind, bool Yes_No> bool Message(TForm1& F, const TArgs& A, std::string& R)
{
    int Answer;
    {
        TEvaluation_Kept Kept(F);
        Answer = F.Platform->Message_Dialog(Kind, A[0], Yes_No);
    }
    if (!Yes_No && Answer != 1) Answer = 0;
    Put_Integer(R, Answer);
    return true;
}

// Shows the input box; true when confirmed. The text it ends with (the default when
// cancelled) is kept for MESSAGE_TEXT$.
bool Ask(TForm1& F, const TArgs& A)
{
    std::string Value = A[2];
    bool Confirmed;
    {
        TEvaluation_Kept Kept(F);
        Confirmed = F.Platform->Input_Query(A[0], A[1], Value);
    }
    F.Message_Text = Confirmed ? Value : A[2];
    return Confirmed;
}

bool Message_Input(TForm1& F, const TArgs& A, std::string& R)
{
    Put_Integer(R, Ask(F, A) ? 1 : 0);
    return true;
}

bool Message_Input_Text(TForm1& F, const TArgs& A, std::string& R)
{
    Ask(F, A);
    R = F.Message_Text;
    return true;
}

// FTESTI$ .. FTESTRRR$: a box with the name and one "P<n>=" line per argument; the result is
// the arguments' texts joined. The I forms take strict integers (2.5 is a conversion
// exception), the R forms numbers.
template <bool Integers>
bool Show_Arguments(TForm1& F, const char* Name, const TArgs& A, std::string& R)
{
    std::string Box = Name;
    R.clear();
    for (size_t I = 0; I < A.size(); ++I) {
        std::string Text = Integers ? std::to_string(Read_Strict_Integer(A[I]))
                                    : Format_Number(F, Read_Number(F, A[I]));
        Box += "\n\rP" + std::to_string(I + 1) + "=" + Text;
        R += Text;
    }
    TEvaluation_Kept Kept(F);
    F.Platform->Message_Box(Box);
    return true;
}

bool Ftesti(TForm1& F, const TArgs& A, std::string& R)
{
    return Show_Arguments<true>(F, "FTESTI$", A, R);
}
bool Ftestii(TForm1& F, const TArgs& A, std::string& R)
{
    return Show_Arguments<true>(F, "FTESTII$", A, R);
}
bool Ftestiii(TForm1& F, const TArgs& A, std::string& R)
{
    return Show_Arguments<true>(F, "FTESTIII$", A, R);
}
bool Ftestr(TForm1& F, const TArgs& A, std::string& R)
{
    return Show_Arguments<false>(F, "FTESTR$", A, R);
}
bool Ftestrr(TForm1& F, const TArgs& A, std::string& R)
{
    return Show_Arguments<false>(F, "FTESTRR$", A, R);
}
bool Ftestrrr(TForm1& F, const TArgs& A, std::string& R)
{
    return Show_Arguments<false>(F, "FTESTRRR$", A, R);
}

} // namespace

const std::vector<TFunction_Entry>& Dialog_Functions()
{
    using K = TMessage_Kind;
    static const std::vector<TFunction_Entry> Rows = {
        {'F', "MESSAGE_CONFIRMATION_OK", "T", 'N', Message<K::Confirmation, false>},
        {'F', "MESSAGE_CONFIRMATION_YES_NO", "T", 'N', Message<K::Confirmation, true>},
        {'F', "MESSAGE_ERROR_OK", "T", 'N', Message<K::Error, false>},
        {'F', "MESSAGE_ERROR_YES_NO", "T", 'N', Message<K::Error, true>},
        {'F', "MESSAGE_INFORMATION_OK", "T", 'N', Message<K::Information, false>},
        {'F', "MESSAGE_INFORMATION_YES_NO", "T", 'N', Message<K::Information, true>},
        {'F', "MESSAGE_WARNING_OK", "T", 'N', Message<K::Warning, false>},
        {'F', "MESSAGE_WARNING_YES_NO", "T", 'N', Message<K::Warning, true>},
        {'F', "MESSAGE_INPUT", "TTT", 'N', Message_Input},
        {'W', "MESSAGE_INPUT$", "TTT", 'T', Message_Input_Text},
        {'W', "FTESTI$", "N", 'T', Ftesti},
        {'W', "FTESTII$", "NN", 'T', Ftestii},
        {'W', "FTESTIII$", "NNN", 'T', Ftestiii},
        {'W', "FTESTR$", "N", 'T', Ftestr},
        {'W', "FTESTRR$", "NN", 'T', Ftestrr},
        {'W', "FTESTRRR$", "NNN", 'T', Ftestrrr},
    };
    return Rows;
}
