// The content of an object to and from a file: FILE_LOAD replaces it, FILE_SAVE writes it,
// FILE_ADD appends a file's lines to it. A data file that the program carries with it (a
// bundle) is taken before a file of the same name on disk.
#include "objects/objects.h"

#include <string>
#include <sys/stat.h>
#include <vector>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "files/files.h"
#include "objects/objects_platform.h"
#include "state/form1.h"
#include "state/host_platform.h"

namespace {

// The kinds of each statement. SYNEDIT, SOUND, MOVIE and HVIEWER join them when they can be
// created. A SCENE2D loads and saves the background image of its sprites.
constexpr TKind_Set Picture_Kinds =
    Kinds({Kind_Picture, Kind_Image, Kind_Button_Picture, Kind_Scene2d});
constexpr TKind_Set Load_Kinds = Item_Kinds | Picture_Kinds;
constexpr TKind_Set Save_Kinds = Item_Kinds | Kinds({Kind_Picture, Kind_Image, Kind_Scene2d});
constexpr TKind_Set Add_Kinds = Item_Kinds;

// P1 and P2 of the three statements: 46, 47, 52, 51, then 50 for a kind not in Served.
bool Object_And_Name(TForm1& F, TKind_Set Served, int32_t& N, std::string& Name)
{
    double X;
    if (!Object_Number(F, F.P[1], X)) return false;  // 46, 47
    Name = Evaluate_String(F, F.P[2]);
    if (F.Expression_Error) return Report_Error(F, 52), false;  // string expression
    return Served_Object(F, X, Served, N);                     // 51, 50
}

// The lines of a text file: each ends at CR LF, LF or CR, and a last line may have no end.
std::vector<std::string> Split_Lines(const std::string& Bytes)
{
    std::vector<std::string> Lines;
    size_t Start = 0;
    while (Start < Bytes.size()) {
        size_t End = Bytes.find_first_of("\r\n", Start);
        if (End == std::string::npos) {
            Lines.emplace_back(Bytes, Start, std::string::npos);
            break;
        }
        Lines.emplace_back(Bytes, Start, End - Start);
        Start = End + 1;
        if (Bytes[End] == '\r' && Start < Bytes.size() && Bytes[Start] == '\n') ++Start;
    }
    return Lines;
}

// The lines of file Name, when they fit the memory budget as items; false otherwise.
bool Read_Lines(TForm1& F, const std::string& Name, std::vector<std::string>& Lines)
{
    std::string Bytes;
    bool Bundled;
    if (!Content_Bytes(F, Name, Bytes, Bundled)) return false;
    Lines = Split_Lines(Bytes);
    return Items_Fit(F, Lines.size(), Bytes.size());
}

// The upper-case ending of Name of Length characters ("" when the name is shorter).
std::string Ending(const std::string& Name, size_t Length)
{
    if (Name.size() < Length) return std::string();
    std::string End = Name.substr(Name.size() - Length);
    for (char& C : End)
        if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    return End;
}

// A PICTURE loads a bitmap (.BMP) or a JPEG image (.JPG) and nothing else: the four last
// characters tell which.
bool Picture_File_Name(const std::string& Name)
{
    const std::string End = Ending(Name, 4);
    return End == ".BMP" || End == ".JPG";
}

// The image format a picture is saved in, after its name's extension: JPEG or PNG when the
// name says so, a bitmap otherwise.
std::string Saved_Format(const std::string& Name)
{
    if (Ending(Name, 4) == ".JPG" || Ending(Name, 5) == ".JPEG") return "JPG";
    if (Ending(Name, 4) == ".PNG") return "PNG";
    return "BMP";
}

void Load_Picture(TForm1& F, int32_t N, const std::string& Name)
{
    const int32_t Kind = Object_Kind(F, N);
    if (Kind == Kind_Picture && !Picture_File_Name(Name)) {
        Report_Error(F, 140);  // File extension is not correct
        return;
    }
    std::string Bytes;
    bool Bundled;
    if (!Content_Bytes(F, Name, Bytes, Bundled)) {
        Report_Error(F, 99);  // Impossible to load the FILE
        return;
    }
    // A picture the program carries is drawn onto the picture's surface; one from disk
    // becomes its surface, at the image's size.
    if (!F.Objects_Platform->Load_Picture(N, Bytes, Bundled && Kind == Kind_Picture))
        Report_Error(F, 99);
}

}  // namespace

bool Content_Bytes(TForm1& F, const std::string& Name, std::string& Bytes, bool& Bundled)
{
    Bundled = F.Platform->Bundled_File(Name, Bytes);
    if (Bundled) return true;
    struct stat Info;
    if (stat(Host_File_Name(Name).c_str(), &Info) != 0) return false;
    if (!Items_Fit(F, 0, static_cast<uint64_t>(Info.st_size))) return false;
    return Read_Whole_File(Name, Bytes);
}

void Execute_File_Load(TForm1& F)
{
    int32_t N;
    std::string Name;
    if (!Object_And_Name(F, Load_Kinds, N, Name)) return;  // 46, 47, 52, 51, 50
    if (In_Set(Picture_Kinds, Object_Kind(F, N))) {
        Load_Picture(F, N, Name);  // 140, 99
        return;
    }
    std::vector<std::string> Lines;
    if (!Read_Lines(F, Name, Lines)) {
        Report_Error(F, 99);  // Impossible to load the FILE
        return;
    }
    Replace_Items(F, N, std::move(Lines));
}

void Execute_File_Add(TForm1& F)
{
    int32_t N;
    std::string Name;
    if (!Object_And_Name(F, Add_Kinds, N, Name)) return;  // 46, 47, 52, 51, 50
    std::vector<std::string> Lines;
    if (!Read_Lines(F, Name, Lines)) {
        Report_Error(F, 99);  // Impossible to load the FILE
        return;
    }
    for (const std::string& Line : Lines)
        Add_Item(F, N, Line);
}

void Execute_File_Save(TForm1& F)
{
    int32_t N;
    std::string Name;
    if (!Object_And_Name(F, Save_Kinds, N, Name)) return;  // 46, 47, 52, 51, 50
    std::string Bytes;
    if (In_Set(Picture_Kinds, Object_Kind(F, N))) {
        if (!F.Objects_Platform->Picture_Bytes(N, Saved_Format(Name), Bytes)) {
            Report_Error(F, 105);  // Impossible to save to the FILE
            return;
        }
    } else {
        // Every line (item) ends with CR LF, as the text files of FILE_WRITELN do.
        for (const std::string& Line : F.Objects_Platform->Items(N)) {
            Bytes += Line;
            Bytes += "\r\n";
        }
    }
    // The file holds its old content or all of the new one, never a part.
    std::string Why;
    if (!Replace_File(Host_File_Name(Name), Bytes, Why)) Report_Error(F, 105);
}
