// Writing bundled executables and reading their resource block back (layout in bundle.h).
#include "host/qt/bundle.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The eight bytes that close every bundled file; Load accepts a file only when its last eight
// bytes equal them.
constexpr char Magic[8] = {'V', 'L', 'M', 'R', 'S', 'R', 'C', '1'};
// Twenty bytes: Load reads the resource count at trailer offset 0, the block offset at 4, and
// compares the tag at 12.
constexpr size_t Trailer_Size = 4 + 8 + sizeof(Magic);

// Only a to z change, so "data.Txt" becomes "DATA.TXT", while bytes of 0x80 and above pass through
// untouched.
std::string Ascii_Upper(std::string Text)
{
    for (char& C : Text)
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 'a' + 'A');
    return Text;
}

// Appends the low Bytes bytes of Value, least significant first; higher bytes are dropped, so
// Value 0x100000001 with Bytes 4 writes 01 00 00 00.
void Put_Number(std::string& Out, uint64_t Value, int Bytes)
{
    for (int I = 0; I < Bytes; ++I)
        Out += static_cast<char>((Value >> (8 * I)) & 0xFF);
}

// Reverse of Put_Number, e.g. bytes 05 01 00 00 read as 0x105 = 261; the caller must have checked
// that At + Bytes lies within In.
uint64_t Get_Number(const std::string& In, size_t At, int Bytes)
{
    uint64_t Value = 0;
    for (int I = 0; I < Bytes; ++I)
        Value |= uint64_t(static_cast<unsigned char>(In[At + static_cast<size_t>(I)])) << (8 * I);
    return Value;
}

// pread leaves the descriptor's own offset alone; a return of 0 (end of file before Length bytes)
// or any error other than EINTR gives false.
bool Read_Exactly(int Fd, uint64_t Offset, size_t Length, std::string& Out)
{
    Out.assign(Length, '\0');
    size_t Done = 0;
    while (Done < Length) {
        ssize_t N = pread(Fd, Out.data() + Done, Length - Done, static_cast<off_t>(Offset + Done));
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0)
            return false;
        Done += static_cast<size_t>(N);
    }
    return true;
}

// A zero return counts as failure as well, so the loop cannot spin without progress.
bool Write_All(int Fd, const std::string& Bytes)
{
    size_t Done = 0;
    while (Done < Bytes.size()) {
        ssize_t N = write(Fd, Bytes.data() + Done, Bytes.size() - Done);
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0)
            return false;
        Done += static_cast<size_t>(N);
    }
    return true;
}

// Parses Count entries that must fill Block exactly; a block that does not is not ours.
bool Parse_Entries(const std::string& Block, uint64_t Count,
                   std::vector<std::pair<std::string, std::string>>& Entries)
{
    size_t At = 0;
    for (uint64_t I = 0; I < Count; ++I) {
        // The checks subtract from the remaining size rather than add to At, so huge lengths read
        // from the file cannot overflow; At never passes Block.size(), so the subtraction cannot
        // wrap.
        if (Block.size() - At < 4)
            return false;
        uint64_t Name_Length = Get_Number(Block, At, 4);
        At += 4;
        if (Block.size() - At < Name_Length + 8)
            return false;
        std::string Name = Block.substr(At, Name_Length);
        At += Name_Length;
        uint64_t Data_Length = Get_Number(Block, At, 8);
        At += 8;
        if (Block.size() - At < Data_Length)
            return false;
        Entries.emplace_back(Name, Block.substr(At, Data_Length));
        At += Data_Length;
    }
    // Bytes left over after Count entries also reject the block.
    return At == Block.size();
}

}  // namespace

bool TResource_Table::Load(const std::string& Path)
{
    // Reset first, so a failed load leaves an empty table with Block_Start() 0.
    Entries.clear();
    Start = 0;
    int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return false;
    struct stat Info {};
    std::string Trailer, Block;
    // Files shorter than the trailer are rejected here, before Size - Trailer_Size could wrap.
    bool Ok = fstat(Fd, &Info) == 0 && static_cast<uint64_t>(Info.st_size) >= Trailer_Size;
    uint64_t Size = Ok ? static_cast<uint64_t>(Info.st_size) : 0;
    Ok = Ok && Read_Exactly(Fd, Size - Trailer_Size, Trailer_Size, Trailer) &&
         std::memcmp(Trailer.data() + 12, Magic, sizeof(Magic)) == 0;
    uint64_t Count = Ok ? Get_Number(Trailer, 0, 4) : 0;
    uint64_t Block_Offset = Ok ? Get_Number(Trailer, 4, 8) : 0;
    // For a 1000-byte file with Block_Offset 900, the block is the 80 bytes at 900 (1000 - 20 -
    // 900).
    Ok = Ok && Block_Offset <= Size - Trailer_Size &&
         Read_Exactly(Fd, Block_Offset, static_cast<size_t>(Size - Trailer_Size - Block_Offset),
                      Block) &&
         Parse_Entries(Block, Count, Entries);
    close(Fd);
    if (!Ok) {
        Entries.clear();
        return false;
    }
    // Start is set only on success, so a plain executable reports 0.
    Start = Block_Offset;
    return true;
}

std::optional<std::string> TResource_Table::Find_Resource(const std::string& Name) const
{
    // Stored names are not upper-cased on load; matching relies on Write_Bundle having stored them
    // upper-case. With duplicate names the first entry wins.
    std::string Key = Ascii_Upper(Name);
    for (const auto& [Entry_Name, Bytes] : Entries)
        if (Entry_Name == Key)
            return Bytes;
    return std::nullopt;
}

const TResource_Table& Executable_Resources()
{
    // Loaded once on first call; a file without a block gives an empty table.
    static const TResource_Table Table = [] {
        TResource_Table Loaded;
        Loaded.Load("/proc/self/exe");
        return Loaded;
    }();
    return Table;
}

std::string Resource_Name_For(const std::string& Path)
{
    // "dir/a.dat" gives "A.DAT"; a path ending in "/" gives an empty name.
    size_t Slash = Path.find_last_of('/');
    return Ascii_Upper(Slash == std::string::npos ? Path : Path.substr(Slash + 1));
}

bool Read_File_Bytes(const std::string& Path, std::string& Bytes, std::string& Error)
{
    Bytes.clear();
    int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat Info {};
    // Failure keeps the first error number, and a directory is reported as EISDIR before any read.
    int Failure = 0;
    if (Fd < 0)
        Failure = errno;
    else if (fstat(Fd, &Info) != 0)
        Failure = errno;
    else if (S_ISDIR(Info.st_mode))
        Failure = EISDIR;
    char Chunk[65536];
    // Reads in 64 KiB chunks until read returns 0 at end of file; EINTR is retried.
    while (Failure == 0) {
        ssize_t N = read(Fd, Chunk, sizeof(Chunk));
        if (N < 0 && errno == EINTR)
            continue;
        if (N < 0)
            Failure = errno;
        if (N <= 0)
            break;
        Bytes.append(Chunk, static_cast<size_t>(N));
    }
    if (Fd >= 0)
        close(Fd);
    if (Failure != 0)
        Error = "cannot read " + Path + ": " + std::strerror(Failure);
    return Failure == 0;
}

bool Write_Bundle(const std::string& Exe_Path, const std::string& Program_Path,
                  const std::string& Out_Path, const std::vector<std::string>& Data_Paths,
                  std::string& Error)
{
    std::string Image;
    if (!Read_File_Bytes(Exe_Path, Image, Error))
        return false;
    // Bundling from a bundled copy must not stack a second block onto the first one.
    TResource_Table Existing;
    // A bundled input is cut back to its own bytes, dropping the old block and trailer.
    if (Existing.Load(Exe_Path))
        Image.resize(static_cast<size_t>(Existing.Block_Start()));

    // The program text comes first, then the data files in the order given; two files with the
    // same base name are both stored.
    std::vector<std::pair<std::string, std::string>> Resources(1);
    Resources[0].first = Embedded_Source_Name;
    if (!Read_File_Bytes(Program_Path, Resources[0].second, Error))
        return false;
    for (const std::string& Path : Data_Paths) {
        Resources.emplace_back(Resource_Name_For(Path), std::string());
        if (!Read_File_Bytes(Path, Resources.back().second, Error))
            return false;
    }

    // The length after any truncation, written into the trailer so Load can find the block.
    const uint64_t Block_Start = Image.size();
    for (const auto& [Name, Bytes] : Resources) {
        Put_Number(Image, Name.size(), 4);
        Image += Name;
        Put_Number(Image, Bytes.size(), 8);
        Image += Bytes;
    }
    Put_Number(Image, Resources.size(), 4);
    Put_Number(Image, Block_Start, 8);
    Image.append(Magic, sizeof(Magic));

    // The mode given to open applies only to a new file and is reduced by the umask, hence the
    // explicit fchmod.
    int Fd = open(Out_Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
    bool Ok = Fd >= 0 && Write_All(Fd, Image) && fchmod(Fd, 0755) == 0;
    // errno is saved before close can change it.
    int Failure = errno;
    // A close error is reported only when everything before it succeeded, so the earlier error is
    // kept.
    if (Fd >= 0 && close(Fd) != 0 && Ok) {
        Ok = false;
        Failure = errno;
    }
    if (!Ok)
        Error = "cannot write " + Out_Path + ": " + std::strerror(Failure);
    return Ok;
}
