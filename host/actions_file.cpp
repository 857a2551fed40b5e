// Reading an actions file: each line names what a person does, with its object and values.
#include "host/actions.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {

// One row of the table that maps an action word to its kind.
struct TAction_Word {
    const char* Word;
    TAction_Kind Kind;
};
// Words are matched exactly and case-sensitively against the first word of a line. A word in no
// row makes the line fail with "unknown action".
const TAction_Word Words[] = {
    {"wait", TAction_Kind::Wait},          {"click", TAction_Kind::Click},
    {"rclick", TAction_Kind::Right_Click}, {"dblclick", TAction_Kind::Double_Click},
    {"press", TAction_Kind::Press},        {"release", TAction_Kind::Release},
    {"move", TAction_Kind::Move},          {"type", TAction_Kind::Type},
    {"key", TAction_Kind::Key},            {"select", TAction_Kind::Select},
    {"menu", TAction_Kind::Menu},          {"close", TAction_Kind::Close},
    {"resize", TAction_Kind::Resize},      {"moveto", TAction_Kind::Move_To},
    {"user", TAction_Kind::User},          {"snapshot", TAction_Kind::Snapshot},
    {"dump", TAction_Kind::Dump},
};

// Key names besides single letters and digits.
const char* const Key_Names[] = {"Return", "Escape", "Tab", "Backspace", "Delete", "Left",
                                 "Right", "Up", "Down", "Home", "End", "Space", "F1", "F2",
                                 "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

// Accepts only when the whole word is a decimal number within int32, refusing negatives on
// request. For example, "12x" fails because End stops at 'x', and "3000000000" fails as above
// INT32_MAX. Value is left untouched on failure.
bool Whole_Number(const std::string& Word, int32_t& Value, bool Negative_Allowed = true)
{
    if (Word.empty()) return false;
    // strtoll sets errno to ERANGE on overflow but never clears it, so a stale value would refuse
    // a good number.
    errno = 0;
    char* End = nullptr;
    const long long N = std::strtoll(Word.c_str(), &End, 10);
    if (*End != '\0' || errno != 0 || N > INT32_MAX || N < INT32_MIN) return false;
    if (!Negative_Allowed && N < 0) return false;
    Value = static_cast<int32_t>(N);
    return true;
}

// A single character must be a letter or digit. A longer key must be one of Key_Names exactly, so
// "Return" passes and "return" fails.
bool Known_Key(const std::string& Key)
{
    if (Key.size() == 1) return std::isalnum(static_cast<unsigned char>(Key[0])) != 0;
    for (const char* Name : Key_Names)
        if (Key == Name) return true;
    return false;
}

// Each part between '+' must be shift, ctrl or alt, and repeats are allowed. An empty middle part,
// as in "shift++alt", fails the comparison. Count > 0 refuses empty text before back() is read.
bool Known_Modifiers(const std::string& Text)
{
    std::stringstream Parts(Text);
    std::string Part;
    int Count = 0;
    while (std::getline(Parts, Part, '+')) {
        if (Part != "shift" && Part != "ctrl" && Part != "alt") return false;
        ++Count;
    }
    // getline yields no empty last part for "ctrl+", so the trailing '+' is caught here instead.
    return Count > 0 && Text.back() != '+';
}

// Fills A from the words after the action word; the message of what is wrong otherwise.
std::string Read_Values(TUser_Action& A, const std::vector<std::string>& W, const std::string& Rest)
{
    const size_t N = W.size();
    auto Object = [&](size_t I) { return I < N && Whole_Number(W[I], A.Object, false); };
    // Reads W[I] and W[I + 1] unchecked, so each caller tests the word count earlier in its
    // condition.
    auto Point = [&](size_t I) {
        return Whole_Number(W[I], A.X) && Whole_Number(W[I + 1], A.Y);
    };
    switch (A.Kind) {
    case TAction_Kind::Wait:
        if (N != 1 || !Whole_Number(W[0], A.Milliseconds, false)) return "wait takes milliseconds";
        return {};
    case TAction_Kind::Click: case TAction_Kind::Right_Click: case TAction_Kind::Double_Click:
    case TAction_Kind::Press: case TAction_Kind::Release:
        // The point is read only when N is 3, since the test before it short-circuits. Has_Point
        // records whether X Y were given.
        if (!Object(0) || (N != 1 && N != 3) || (N == 3 && !Point(1)))
            return "takes an object number and an optional X Y";
        A.Has_Point = N == 3;
        return {};
    case TAction_Kind::Move: case TAction_Kind::Resize: case TAction_Kind::Move_To:
        if (!Object(0) || N != 3 || !Point(1)) return "takes an object number and two numbers";
        A.Has_Point = true;
        return {};
    case TAction_Kind::Type:
        // The text is taken from Rest as written, not from W, so its inner spacing survives.
        if (!Object(0) || N < 2) return "type takes an object number and a text";
        A.Text = Rest;
        return {};
    case TAction_Kind::Key:
        if (!Object(0) || N < 2 || N > 3 || !Known_Key(W[1])) return "key takes an object number and a key name";
        A.Text = W[1];
        if (N == 3 && !Known_Modifiers(W[2])) return "modifiers are shift, ctrl, alt joined by +";
        if (N == 3) A.Modifiers = W[2];
        return {};
    case TAction_Kind::Select:
        if (!Object(0) || N != 2 || !Whole_Number(W[1], A.X, false)) return "select takes an object number and an item";
        return {};
    case TAction_Kind::Menu: case TAction_Kind::Close: case TAction_Kind::Dump:
        if (!Object(0) || N != 1) return "takes an object number";
        return {};
    case TAction_Kind::User:
        // No object is read, so Object stays 0 and the two numbers go to X and Y.
        if (N != 2 || !Point(0)) return "user takes two numbers";
        return {};
    case TAction_Kind::Snapshot:
        if (N == 1) { A.Text = W[0]; return {}; }
        // Here Has_Point marks the form with an object, not a point.
        if (N == 2 && Object(0)) { A.Text = W[1]; A.Has_Point = true; return {}; }
        return "snapshot takes a file, or an object number and a file";
    }
    // Reached only for a Kind that no case handles.
    return "unknown action";
}

}  // namespace

bool Parse_Actions(const std::string& Text, std::vector<TUser_Action>& Actions, std::string& Error)
{
    // On failure, Actions keeps the actions of the lines before the bad one.
    Actions.clear();
    std::stringstream Lines(Text);
    std::string Line;
    // Skipped lines are counted too, so Number and A.Line are lines of the file.
    for (int32_t Number = 1; std::getline(Lines, Line); ++Number) {
        // Drops the carriage return of CRLF line ends.
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        const size_t Start = Line.find_first_not_of(" \t");
        if (Start == std::string::npos || Line[Start] == '#') continue;
        std::stringstream Parts(Line.substr(Start));
        std::string Word, Value;
        Parts >> Word;
        std::vector<std::string> Values;
        while (Parts >> Value) Values.push_back(Value);
        TUser_Action A;
        A.Line = Number;
        bool Known = false;
        for (const TAction_Word& Row : Words)
            if (Word == Row.Word) A.Kind = Row.Kind, Known = true;
        std::string Message = Known ? std::string() : "unknown action '" + Word + "'";
        if (Known) {
            // The text of "type" is the rest of the line after the object number, as written.
            std::string Rest;
            if (A.Kind == TAction_Kind::Type && !Values.empty()) {
                // Example: "type 3  hi  there" finds "3" after "type", so Rest is "  hi  there".
                // One space is removed, leaving " hi  there".
                const size_t After_Word = Line.find(Word, Start) + Word.size();
                const size_t Object_At = Line.find(Values[0], After_Word);
                Rest = Line.substr(Object_At + Values[0].size());
                if (!Rest.empty() && Rest[0] == ' ') Rest.erase(0, 1);
            }
            Message = Read_Values(A, Values, Rest);
            // The rfind test is a prefix check. Shared messages beginning "takes" get the action
            // word put in front, as in "click takes ...".
            if (!Message.empty() && Message.rfind("takes", 0) == 0) Message = Word + " " + Message;
        }
        if (!Message.empty()) {
            Error = std::to_string(Number) + ": " + Message;
            return false;
        }
        Actions.push_back(A);
    }
    return true;
}
