// An interpreter in the test process with real widgets: the Qt objects platform on a main
// window of its own, and the fake host platform (which records what is printed) letting Qt's
// messages through where a statement does.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <string>

#include "events/qt/key_state.h"
#include "host/host.h"
#include "objects/qt/form_window.h"
#include "objects/qt/object_widgets.h"
#include "objects/qt/qt_objects_platform.h"
#include "prepare/prepare.h"
#include "state/form1.h"
#include "state/state.h"
#include "support/fake_files_platform.h"
#include "support/fake_platform.h"

struct TQt_Host_Platform : TFake_Platform {
    TQt_Host_Platform() { Keys.Install(); }
    void Process_Messages() override { QCoreApplication::processEvents(); }
    int32_t Highest_Key_Down() override { return Keys.Highest_Down(); }
    TKey_State Keys;
};

struct TQt_Test_Form {
    TQt_Host_Platform Platform;
    TFake_Files_Platform Files_Platform;
    TForm1 F;
    TForm_Window Main;
    TQt_Objects_Platform Objects{F, Main};

    TQt_Test_Form()
    {
        F.Platform = &Platform;
        F.Files_Platform = &Files_Platform;
        F.Objects_Platform = &Objects;
        F.Canvas_Platform = &Objects;
        F.Sprite_Platform = &Objects;
        Form_Create(F);
        Init_Analyseur_De_Ligne(F);
        Main.show();
        Main.Set_Frame_Geometry(0, 0, 600, 480);
    }
    ~TQt_Test_Form() { Close_All_Files(F); }

    // Runs a whole program as an embedded program would; its objects stay, as after END.
    void Run(const std::string& Source)
    {
        F.Source_Lines = Split_Source_Text(Source);
        F.Embedded_Program = true;
        Run_Program(F);
    }

    // Binds the label Name (declared with LABEL) to the event field Field of object N, as the
    // ON_ statements do.
    void Bind(int32_t N, int32_t TObject_Entry::*Field, const std::string& Name)
    {
        int32_t Line = -1;
        if (!Is_Label(F, Name, Line)) return;
        TObject_Entry& E = F.Objects.Table[static_cast<size_t>(N)];
        E.*Field = Line;
        // As an ON_ statement would, the widget's events reach the program from now on.
        E.Events_Bound = ~uint32_t(0);
    }

    TObject_Entry& Entry(int32_t N) { return F.Objects.Table[static_cast<size_t>(N)]; }
};
