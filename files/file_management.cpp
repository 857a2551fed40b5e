// Directories and file management: making, entering and removing directories; copying,
// moving, renaming and deleting files; file attributes; the directory search.
#include "files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "files/file_numbers.h"
#include "state/form1.h"
#include "state/state.h"

namespace {

// Evaluates parameter I as a file name; false after error 52.
bool Name_Parameter(TForm1& F, int I, std::string& Path)
{
    std::string Name = Evaluate_String(F, F.P[I]);
    if (F.Expression_Error) {
        Report_Error(F, 52);  // Not correct string expression
        return false;
    }
    Path = Host_File_Name(Name);
    return true;
}

bool Exists(const std::string& Path)
{
    struct stat Info;
    return lstat(Path.c_str(), &Info) == 0;
}

// Copies Source to a new file Target (never overwriting one); false on any failure, with no
// partial target left behind.
bool Copy_File(const std::string& Source, const std::string& Target)
{
    int In = open(Source.c_str(), O_RDONLY);
    if (In < 0) return false;
    struct stat Info;
    if (fstat(In, &Info) != 0 || !S_ISREG(Info.st_mode)) {
        close(In);
        return false;
    }
    int Out = open(Target.c_str(), O_WRONLY | O_CREAT | O_EXCL, Info.st_mode & 0777);
    if (Out < 0) {
        close(In);
        return false;
    }
    char Buffer[65536];
    bool Ok = true;
    for (ssize_t Got; Ok && (Got = read(In, Buffer, sizeof Buffer)) != 0;) {
        if (Got < 0) { Ok = false; break; }
        for (ssize_t Done = 0; Ok && Done < Got;) {
            ssize_t Put = write(Out, Buffer + Done, static_cast<size_t>(Got - Done));
            if (Put <= 0) Ok = false;
            else Done += Put;
        }
    }
    close(In);
    if (close(Out) != 0) Ok = false;
    if (!Ok) unlink(Target.c_str());
    return Ok;
}

// Hidden, system and archive have no place in this file system's permissions; they are
// kept as extended attributes.
const char* Attribute_Key(char Which)
{
    switch (Which) {
    case 'H': return "user.velmora.hidden";
    case 'S': return "user.velmora.system";
    default: return "user.velmora.archive";
    }
}

// Sets or clears one attribute: 'R' read-only (the write permissions), 'H', 'S', 'A'.
void Change_Attribute(TForm1& F, char Which, bool Set)
{
    std::string Path;
    if (!Name_Parameter(F, 1, Path)) return;
    struct stat Info;
    if (stat(Path.c_str(), &Info) != 0) {
        Report_Error(F, 63);  // File error: there is no such file to change
        return;
    }
    int Result;
    if (Which == 'R') {
        mode_t Mode = Set ? Info.st_mode & ~static_cast<mode_t>(0222) : Info.st_mode | S_IWUSR;
        Result = (Mode & 07777) == (Info.st_mode & 07777) ? 0 : chmod(Path.c_str(), Mode & 07777);
    } else if (Set) {
        Result = setxattr(Path.c_str(), Attribute_Key(Which), "1", 1, 0);
    } else {
        Result = removexattr(Path.c_str(), Attribute_Key(Which));
        // Not set, or a file system that cannot hold it at all: nothing to clear.
        if (Result != 0 && (errno == ENODATA || errno == ENOTSUP)) Result = 0;
    }
    if (Result != 0) Report_Error(F, 63);
}

}  // namespace

void Execute_Dir_Make(TForm1& F)
{
    std::string Path;
    if (!Name_Parameter(F, 1, Path)) return;
    if (mkdir(Path.c_str(), 0777) != 0) Report_Error(F, 102);  // Impossible to create directory
}

void Execute_Dir_Change(TForm1& F)
{
    std::string Path;
    if (!Name_Parameter(F, 1, Path)) return;
    if (chdir(Path.c_str()) != 0) Report_Error(F, 161);  // Unknown directory
}

void Execute_Dir_Remove(TForm1& F)
{
    std::string Path;
    if (!Name_Parameter(F, 1, Path)) return;
    struct stat Info;
    if (stat(Path.c_str(), &Info) != 0 || !S_ISDIR(Info.st_mode)) {
        Report_Error(F, 139);  // Impossible to remove directory
        return;
    }
    // An existing directory that cannot go (not empty, protected) ends the statement as a
    // platform failure, not as a numbered error.
    if (rmdir(Path.c_str()) != 0) Input_Output_Failure("Cannot remove directory", Path);
}

void Execute_File_Copy(TForm1& F)
{
    std::string Source, Target;
    if (!Name_Parameter(F, 1, Source) || !Name_Parameter(F, 2, Target)) return;
    if (!Copy_File(Source, Target)) Report_Error(F, 113);  // FILE already exists (or copy failed)
}

void Execute_File_Move(TForm1& F)
{
    std::string Source, Target;
    if (!Name_Parameter(F, 1, Source) || !Name_Parameter(F, 2, Target)) return;
    if (Exists(Target) || !Exists(Source)) {
        Report_Error(F, 63);  // a move that cannot happen is reported, not ignored
        return;
    }
    if (rename(Source.c_str(), Target.c_str()) == 0) return;
    // Across file systems: copy, then delete the original.
    if (errno != EXDEV || !Copy_File(Source, Target) || unlink(Source.c_str()) != 0) Report_Error(F, 63);
}

void Execute_File_Rename(TForm1& F)
{
    std::string Old, New;
    if (!Name_Parameter(F, 1, Old) || !Name_Parameter(F, 2, New)) return;
    if (Exists(New)) { Report_Error(F, 113); return; }  // FILE already exists
    if (!Exists(Old)) { Report_Error(F, 93); return; }  // FILE does not exist
    if (rename(Old.c_str(), New.c_str()) != 0) Report_Error(F, 63);
}

void Execute_File_Delete(TForm1& F)
{
    std::string Path;
    if (!Name_Parameter(F, 1, Path)) return;
    if (!Exists(Path)) { Report_Error(F, 93); return; }
    if (unlink(Path.c_str()) != 0) Report_Error(F, 63);  // a directory, or no permission
}

void Execute_File_Read_Only(TForm1& F) { Change_Attribute(F, 'R', true); }
void Execute_File_Read_Only_Off(TForm1& F) { Change_Attribute(F, 'R', false); }
void Execute_File_Hide(TForm1& F) { Change_Attribute(F, 'H', true); }
void Execute_File_Hide_Off(TForm1& F) { Change_Attribute(F, 'H', false); }
void Execute_File_System(TForm1& F) { Change_Attribute(F, 'S', true); }
void Execute_File_System_Off(TForm1& F) { Change_Attribute(F, 'S', false); }
void Execute_File_Archive(TForm1& F) { Change_Attribute(F, 'A', true); }
void Execute_File_Archive_Off(TForm1& F) { Change_Attribute(F, 'A', false); }

void Execute_File_Find_Close(TForm1& F) { F.Find = TFind_State(); }

std::string File_Find_First(TForm1& F)
{
    F.Find = TFind_State();
    F.Find.Started = true;
    if (DIR* D = opendir(".")) {
        while (dirent* E = readdir(D)) {
            std::string Name;
            // Names that are not UTF-8 are kept as their bytes.
            if (!Utf8_To_Cp1252(E->d_name, Name)) Name = E->d_name;
            F.Find.Names.push_back(Name);
        }
        closedir(D);
    }
    std::sort(F.Find.Names.begin(), F.Find.Names.end());
    if (F.Find.Names.empty()) return "_";
    F.Find.Next = 1;
    return F.Find.Names[0];
}

bool File_Find_Next(TForm1& F, std::string& Name)
{
    if (!F.Find.Started) return false;
    Name = F.Find.Next < F.Find.Names.size() ? F.Find.Names[F.Find.Next++] : "_";
    return true;
}
