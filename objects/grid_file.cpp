// The grid file, a text file of one value per line: the row count, the column count, then
// the cell texts row by row. Formatting and reading it, replacing a file whole, and the
// GRID_SAVE and GRID_LOAD statements.
#include "objects/objects.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "files/file_numbers.h"
#include "files/files.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// A count line: decimal digits, blanks around them allowed, at most 2147483647.
bool Read_Count(const std::string& Line, int32_t& Count)
{
    size_t Begin = Line.find_first_not_of(" \t");
    size_t End = Line.find_last_not_of(" \t");
    if (Begin == std::string::npos) return false;
    int64_t Value = 0;
    for (size_t I = Begin; I <= End; ++I) {
        if (Line[I] < '0' || Line[I] > '9') return false;
        Value = Value * 10 + (Line[I] - '0');
        if (Value > INT32_MAX) return false;
    }
    Count = static_cast<int32_t>(Value);
    return true;
}

// The next line of Bytes from Position, without its end; false at the end of the bytes.
bool Next_Line(const std::string& Bytes, size_t& Position, std::string& Line)
{
    if (Position >= Bytes.size()) return false;
    size_t End = Bytes.find('\n', Position);
    size_t Next = End == std::string::npos ? Bytes.size() : End + 1;
    if (End == std::string::npos) End = Bytes.size();
    else if (End > Position && Bytes[End - 1] == '\r') --End;
    Line.assign(Bytes, Position, End - Position);
    Position = Next;
    return true;
}

bool Write_All(int Descriptor, const std::string& Bytes)
{
    size_t Done = 0;
    while (Done < Bytes.size()) {
        ssize_t N = write(Descriptor, Bytes.data() + Done, Bytes.size() - Done);
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) return false;
        Done += static_cast<size_t>(N);
    }
    return true;
}

// Creates a new file beside Path, under a name no file has, open for writing; -1 with errno
// when none can be made. Its mode is the old file's when there is one.
int Create_Beside(const std::string& Path, std::string& Name)
{
    static unsigned Counter = 0;
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        Name = Path + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(++Counter);
        int Descriptor = open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Descriptor >= 0) {
            struct stat Info;
            if (stat(Path.c_str(), &Info) == 0) fchmod(Descriptor, Info.st_mode & 07777);
            return Descriptor;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

} // namespace

std::string Format_Grid_File(const TGrid_File& Grid)
{
    std::string Bytes = std::to_string(Grid.Rows) + "\r\n" + std::to_string(Grid.Columns) + "\r\n";
    for (const std::string& Cell : Grid.Cells) {
        Bytes += Cell;
        Bytes += "\r\n";
    }
    return Bytes;
}

bool Parse_Grid_File(const std::string& Bytes, TGrid_File& Grid, std::string& Why)
{
    size_t Position = 0;
    std::string Line;
    if (!Next_Line(Bytes, Position, Line) || !Read_Count(Line, Grid.Rows) ||
        !Next_Line(Bytes, Position, Line) || !Read_Count(Line, Grid.Columns)) {
        Why = "Not a grid file: no row and column counts";
        return false;
    }
    // Every cell needs at least its line end, so the counts cannot ask for more cells than
    // the file has bytes: no huge reservation from a damaged count.
    const int64_t Cells = static_cast<int64_t>(Grid.Rows) * Grid.Columns;
    if (Cells > static_cast<int64_t>(Bytes.size() - Position) + 1) {
        Why = "Grid file too short for its row and column counts";
        return false;
    }
    Grid.Cells.clear();
    Grid.Cells.reserve(static_cast<size_t>(Cells));
    for (int64_t I = 0; I < Cells; ++I) {
        if (!Next_Line(Bytes, Position, Line)) {
            Why = "Grid file too short for its row and column counts";
            return false;
        }
        Grid.Cells.push_back(Line);
    }
    return true;
}

bool Replace_File(const std::string& Path, const std::string& Bytes, std::string& Why)
{
    std::string Temporary;
    int Descriptor = Create_Beside(Path, Temporary);
    if (Descriptor < 0) {
        Why = std::strerror(errno);
        return false;
    }
    bool Written = Write_All(Descriptor, Bytes) && fsync(Descriptor) == 0;
    if (!Written) Why = std::strerror(errno);
    if (close(Descriptor) != 0 && Written) {
        Why = std::strerror(errno);
        Written = false;
    }
    if (Written && rename(Temporary.c_str(), Path.c_str()) != 0) {
        Why = std::strerror(errno);
        Written = false;
    }
    if (!Written) unlink(Temporary.c_str());
    return Written;
}

// GRID_SAVE n, rows, columns, name: cells of the area beyond the grid are written empty.
void Execute_Grid_Save(TForm1& F)
{
    int32_t N;
    if (!Check_Grid(F, N)) return;  // 46, 47, 51, 50
    double X[2];
    for (int I = 0; I < 2; ++I)
        if (!Value_Parameter(F, F.P[2 + I], X[I])) return;  // 29
    for (double Count : X)
        if (!(Count >= 0.5) || Round_To_Int32(std::min(Count, 2e9)) < 1) {
            Report_Error(F, 79);  // Zero or negative value
            return;
        }
    std::string Name = Evaluate_String(F, F.P[4]);
    if (F.Expression_Error) { Report_Error(F, 52); return; }  // string expression
    // An area no grid can have would only fill the disk with empty lines.
    if (X[0] > Grid_Line_Limit || X[1] > Grid_Line_Limit ||
        X[0] * X[1] > static_cast<double>(Grid_Cell_Limit)) {
        Report_Error(F, 206);  // Size of object overflow
        return;
    }
    TGrid_File Grid;
    Grid.Rows = Round_To_Int32(X[0]);
    Grid.Columns = Round_To_Int32(X[1]);
    Grid.Cells.reserve(static_cast<size_t>(Grid.Rows) * static_cast<size_t>(Grid.Columns));
    for (int32_t R = 1; R <= Grid.Rows; ++R)
        for (int32_t C = 1; C <= Grid.Columns; ++C)
            Grid.Cells.push_back(Read_Grid_Cell(F, N, R, C));
    // The file keeps one cell a line: a line break inside a cell would shift every cell
    // after it when the file is loaded, so such a grid is refused and the old file stays.
    for (const std::string& Cell : Grid.Cells)
        if (Cell.find_first_of("\r\n") != std::string::npos)
            Input_Output_Failure("Cannot write file", Name,
                                 "A cell holds a line break, which a grid file cannot keep");
    std::string Why;
    if (!Replace_File(Host_File_Name(Name), Format_Grid_File(Grid), Why))
        Input_Output_Failure("Cannot write file", Name, Why.c_str());
}

// GRID_LOAD n, name: the whole file is read and understood before any cell changes; cells
// beyond the grid are left out.
void Execute_Grid_Load(TForm1& F)
{
    int32_t N;
    if (!Check_Grid(F, N)) return;  // 46, 47, 51, 50
    std::string Name = Evaluate_String(F, F.P[2]);
    if (F.Expression_Error) { Report_Error(F, 52); return; }  // string expression
    std::string Bytes;
    if (!Read_Whole_File(Name, Bytes)) Input_Output_Failure("Cannot open file", Name);
    TGrid_File Grid;
    std::string Why;
    if (!Parse_Grid_File(Bytes, Grid, Why))
        Input_Output_Failure("Cannot read file", Name, Why.c_str());
    const int32_t Rows = std::min(Grid.Rows, Grid_Count(F, N, TGrid_Line::Row));
    const int32_t Columns = std::min(Grid.Columns, Grid_Count(F, N, TGrid_Line::Column));
    const size_t Width = static_cast<size_t>(Grid.Columns);
    for (int32_t R = 1; R <= Rows; ++R)
        for (int32_t C = 1; C <= Columns; ++C) {
            const size_t Index = static_cast<size_t>(R - 1) * Width + static_cast<size_t>(C - 1);
            Write_Grid_Cell(F, N, R, C, Grid.Cells[Index]);
        }
}
