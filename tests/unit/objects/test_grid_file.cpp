// The grid file format without widgets: what a file of given cells holds byte for byte, how
// damaged files are refused before anything is loaded, and the replacement of a file whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "objects/objects.h"

namespace {

TEST(Grid_File, Cells_Row_By_Row_With_Cr_Lf)
{
    TGrid_File Grid;
    Grid.Rows = 2;
    Grid.Columns = 3;
    Grid.Cells = {"a", " b ", "", std::string("\xE9\0z", 3), "", "last"};
    const std::string Bytes = Format_Grid_File(Grid);
    EXPECT_EQ(Bytes, std::string("2\r\n3\r\na\r\n b \r\n\r\n\xE9\0z\r\n\r\nlast\r\n", 29));
    TGrid_File Back;
    std::string Why;
    ASSERT_TRUE(Parse_Grid_File(Bytes, Back, Why)) << Why;
    EXPECT_EQ(Back.Rows, 2);
    EXPECT_EQ(Back.Columns, 3);
    EXPECT_EQ(Back.Cells, Grid.Cells);
}

TEST(Grid_File, Line_Ends_And_What_Follows_The_Cells)
{
    struct Case {
        const char* Bytes;
        std::vector<std::string> Cells;
    };
    const Case Cases[] = {
        {"1\n2\nx\ny", {"x", "y"}},                // LF alone, no end after the last line
        {" 1 \r\n2\r\nx\r\ny\r\nmore\r\n", {"x", "y"}},  // blanks round a count, extra lines
        {"1\r\n1\r\na\rb\r\n", {"a\rb"}},          // a CR inside a line stays
        {"0\r\n7\r\n", {}},                        // no cells
    };
    for (const Case& C : Cases) {
        TGrid_File Grid;
        std::string Why;
        ASSERT_TRUE(Parse_Grid_File(C.Bytes, Grid, Why)) << C.Bytes << ": " << Why;
        EXPECT_EQ(Grid.Cells, C.Cells) << C.Bytes;
    }
}

TEST(Grid_File, Damaged_Files_Are_Refused)
{
    const char* const Cases[] = {
        "",                          // empty
        "2\r\n",                     // no column count
        "two\r\n2\r\n",              // not a number
        "-1\r\n2\r\n",               // negative
        "1.5\r\n2\r\n",              // not an integer
        "2147483648\r\n1\r\n",       // beyond 32 bits
        "2\r\n2\r\na\r\nb\r\nc\r\n", // one cell short
        "2000000000\r\n2000000000\r\nx\r\n",  // counts far beyond the file: no huge reservation
    };
    for (const char* Bytes : Cases) {
        TGrid_File Grid;
        std::string Why;
        EXPECT_FALSE(Parse_Grid_File(Bytes, Grid, Why)) << Bytes;
        EXPECT_FALSE(Why.empty()) << Bytes;
    }
}

std::string Read(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

int Entries(const std::string& Folder)
{
    int N = 0;
    DIR* D = opendir(Folder.c_str());
    while (dirent* E = readdir(D))
        if (E->d_name[0] != '.') ++N;
    closedir(D);
    return N;
}

TEST(Grid_File, Replace_File_Leaves_Only_The_Whole_New_File)
{
    char Template[] = "/tmp/velmora_grid_XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    const std::string Folder = Template;
    const std::string Path = Folder + "/g.grd";
    std::string Why;
    ASSERT_TRUE(Replace_File(Path, "old", Why)) << Why;
    ASSERT_TRUE(Replace_File(Path, "1\r\n1\r\nnew\r\n", Why)) << Why;
    EXPECT_EQ(Read(Path), "1\r\n1\r\nnew\r\n");
    EXPECT_EQ(Entries(Folder), 1);  // no temporary file stays beside it
    // A folder that is not there: refused with a reason, nothing written.
    EXPECT_FALSE(Replace_File(Folder + "/none/g.grd", "x", Why));
    EXPECT_FALSE(Why.empty());
    // A target that is a folder: the temporary file is removed again.
    ASSERT_EQ(mkdir((Folder + "/sub").c_str(), 0700), 0);
    EXPECT_FALSE(Replace_File(Folder + "/sub", "x", Why));
    EXPECT_EQ(Entries(Folder), 2);
    rmdir((Folder + "/sub").c_str());
    std::remove(Path.c_str());
    rmdir(Folder.c_str());
}

} // namespace
