// What the file statements need from the desktop: the clipboard, starting programs and
// documents, and opening links.
#pragma once

#include <cstdint>
#include <string>

struct TFiles_Platform {
    virtual ~TFiles_Platform() = default;

    // Puts a text on the clipboard.
    virtual void Set_Clipboard_Text(const std::string& Text) = 0;
    // Starts Program (an executable, or a document opened with its application) with the
    // Parameters text; Wait keeps the windows responsive until it ends. False when it could
    // not be started.
    virtual bool Start_Program(const std::string& Program, const std::string& Parameters, bool Wait) = 0;
    // Opens a link (such as mailto:) with the desktop's application; false on failure.
    virtual bool Open_Link(const std::string& Url) = 0;
};
