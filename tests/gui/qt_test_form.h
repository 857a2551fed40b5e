// An interpreter in the test process with real widgets: the Qt objects platform on a main
// window of its own, and the fake host platform (which records what is printed) letting Qt's
// messages through where a statement does.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <string>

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
    void Process_Messages() override { QCoreApplication::processEvents(); }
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
        if (Is_Label(F, Name, Line)) F.Objects.Table[static_cast<size_t>(N)].*Field = Line;
    }

    TObject_Entry& Entry(int32_t N) { return F.Objects.Table[static_cast<size_t>(N)]; }
};
