// Programs bundled into a copy of the interpreter: writing the copy (--bundle) and reading
// the resource block that a bundled executable carries at its end.
//
// Block layout, appended after the executable's own bytes (all numbers little-endian):
//   for each resource: u32 name length, name bytes, u64 data length, data bytes
//   then the trailer: u32 resource count, u64 file offset of the block start, "VLMRSRC1"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Name under which the bundled program text is stored.
inline constexpr const char* Embedded_Source_Name = "SOURCE_6BQ7A_TXT";

// The named resources of one executable file.
class TResource_Table {
public:
    // Reads the resource block at the end of the file at Path. Returns false when the file
    // has no (valid) block; the table is then empty.
    bool Load(const std::string& Path);
    // Bytes of the resource Name (compared without regard to ASCII letter case).
    std::optional<std::string> Find_Resource(const std::string& Name) const;
    bool Empty() const { return Entries.empty(); }
    // File offset where the block starts (the executable's own length); 0 when none.
    uint64_t Block_Start() const { return Start; }

private:
    std::vector<std::pair<std::string, std::string>> Entries;  // upper-case name, bytes
    uint64_t Start = 0;
};

// The resources of the running executable, read from its own file on first use (empty when
// it carries none).
const TResource_Table& Executable_Resources();

// Resource name for a data file: its name without directories, in ASCII upper case.
std::string Resource_Name_For(const std::string& Path);

// Writes Out_Path: the executable Exe_Path (without any block it already carries) followed by
// a block holding the program file under Embedded_Source_Name and each data file under
// Resource_Name_For. Out_Path is made executable (0755). On failure returns false with
// Error set to "cannot read FILE: REASON" or "cannot write FILE: REASON".
bool Write_Bundle(const std::string& Exe_Path, const std::string& Program_Path,
                  const std::string& Out_Path, const std::vector<std::string>& Data_Paths,
                  std::string& Error);

// Reads a whole file. On failure returns false with Error set to "cannot read FILE: REASON"
// (REASON as the system gives it, e.g. "Is a directory").
bool Read_File_Bytes(const std::string& Path, std::string& Bytes, std::string& Error);
