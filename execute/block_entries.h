// The entries of the block tables found by their lines at run time. Internal to execute/.
#pragma once

#include <cstdint>
#include <vector>

#include "state/form1.h"

// First entry of Table whose Field is the current line, or nullptr. Field_Number tells the
// line kinds apart in the index of the tables.
template <typename TEntry>
inline TEntry* Entry_By(TForm1& F, std::vector<TEntry>& Table, int32_t TEntry::*Field, uint32_t Field_Number)
{
    TStructure_Tables& B = F.Blocks;
    const uint64_t Kind = static_cast<uint64_t>(Field_Number) << 32;
    if ((B.Fields_Indexed & (1u << Field_Number)) == 0) {
        for (size_t I = 1; I < Table.size(); ++I)
            B.Entries_By_Line.emplace(Kind | static_cast<uint32_t>(Table[I].*Field), I);  // the first stays
        B.Fields_Indexed |= 1u << Field_Number;
    }
    auto Found = B.Entries_By_Line.find(Kind | static_cast<uint32_t>(F.Current_Line));
    return Found == B.Entries_By_Line.end() ? nullptr : &Table[Found->second];
}
