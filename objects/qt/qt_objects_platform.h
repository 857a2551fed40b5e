// The program's objects as Qt widgets: one widget (or menu action, timer, string list or
// image) per object number, made, changed, read and destroyed for the core through
// TObjects_Platform. Object 0 is the main window, handed in at construction.
#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "events/qt/event_filter.h"
#include "graphics/canvas_platform.h"
#include "graphics/qt/canvas_drawing.h"
#include "graphics/sprite_platform.h"
#include "objects/objects_platform.h"
#include "objects/qt/drawn_widgets.h"
#include "objects/qt/scene_widget.h"

class TForm_Window;
class TGrid_Widget;
struct TForm1;

// The property of a SUB_MENU's action that holds the program's mark (MARK_ON, MARK_OFF).
inline constexpr const char* Menu_Mark_Property = "velmora_menu_mark";

class TQt_Objects_Platform : public TObjects_Platform,
                             public TCanvas_Platform,
                             public TSprite_Platform {
public:
    // Main is object 0, the main window; its events reach the program from now on. The
    // object widget functions of objects/qt/object_widgets.h answer for this platform while
    // it lives.
    TQt_Objects_Platform(TForm1& Form, TForm_Window& Main);
    // Destroys the widgets of every object still there.
    ~TQt_Objects_Platform() override;
    TQt_Objects_Platform(const TQt_Objects_Platform&) = delete;
    TQt_Objects_Platform& operator=(const TQt_Objects_Platform&) = delete;

    void Create(int32_t Number, int32_t Kind, int32_t Owner, bool Visible) override;
    void Destroy(int32_t Number) override;
    void Set_Parent(int32_t Number, int32_t Parent) override;
    void Set_Property(int32_t Number, TProperty Property, int32_t Value) override;
    int32_t Get_Property(int32_t Number, TProperty Property) override;
    void Set_Text(int32_t Number, TText_Property Property, const std::string& Text) override;
    std::string Get_Text(int32_t Number, TText_Property Property) override;
    void Act(int32_t Number, TObject_Action Action) override;
    void Draw_Text(int32_t Number, int32_t X, int32_t Y, const std::string& Text) override;
    void Append_Line(int32_t Number, const std::string& Text) override;
    // Grids (objects/qt/grid_cells.cpp).
    void Set_Grid(int32_t Number, TGrid_Property Property, int32_t Value) override;
    int32_t Get_Grid(int32_t Number, TGrid_Property Property) override;
    void Set_Cell(int32_t Number, int32_t Row, int32_t Column, const std::string& Text) override;
    std::string Get_Cell(int32_t Number, int32_t Row, int32_t Column) override;
    void Set_Line_Size(int32_t Number, TGrid_Line Line, int32_t Index, int32_t Pixels) override;
    int32_t Get_Line_Size(int32_t Number, TGrid_Line Line, int32_t Index) override;
    void Insert_Line(int32_t Number, TGrid_Line Line, int32_t Index) override;
    void Delete_Line(int32_t Number, TGrid_Line Line, int32_t Index) override;
    int32_t Line_At(int32_t Number, TGrid_Line Line, int32_t Pixel) override;
    int32_t Window_Id(int32_t Number) override;
    void Set_Application_Title(const std::string& Title) override;
    int32_t Item_Count(int32_t Number) override;
    std::string Item(int32_t Number, int32_t Index) override;
    void Insert_Item(int32_t Number, int32_t Index, const std::string& Text) override;
    void Delete_Item(int32_t Number, int32_t Index) override;
    std::vector<std::string> Items(int32_t Number) override;
    void Set_Items(int32_t Number, const std::vector<std::string>& Items) override;
    std::vector<std::string> Font_Names() override;
    // Drawing surfaces (objects/qt/object_canvases.cpp).
    void Set_Pen_Colour(int32_t N, int32_t Colour) override;
    void Set_Pen_Width(int32_t N, int32_t Width) override;
    void Set_Pen_Style(int32_t N, TPen_Style Style) override;
    void Set_Brush_Colour(int32_t N, int32_t Colour) override;
    void Set_Brush_Style(int32_t N, TBrush_Style Style) override;
    void Reset_Tools() override;
    void Point(int32_t N, int32_t X, int32_t Y) override;
    void Move_To(int32_t N, int32_t X, int32_t Y) override;
    void Line_To(int32_t N, int32_t X, int32_t Y) override;
    void Rectangle(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
    void Ellipse(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
    void Arc(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
             int32_t X4, int32_t Y4) override;
    void Flood(int32_t N, int32_t X, int32_t Y) override;
    void Clear(int32_t N) override;
    int32_t Pixel(int32_t N, int32_t X, int32_t Y) override;
    TPixels Pixels(int32_t N) override;
    void Set_Pixels(int32_t N, const TPixels& Pixels) override;
    void Copy_To_Image(int32_t N, int32_t Image, int32_t X1, int32_t Y1, int32_t X2,
                       int32_t Y2) override;
    void Paste_Image(int32_t N, int32_t Image, int32_t X, int32_t Y) override;
    int32_t Text_Width(int32_t N, const std::string& Text) override;
    int32_t Text_Height(int32_t N, const std::string& Text) override;
    // Sprites (objects/qt/object_sprites.cpp).
    void Create_Sprite(int32_t N) override;
    void Delete_Sprite(int32_t N) override;
    bool Sprite_From_Bytes(int32_t N, int32_t Scene, const std::string& Bytes, bool Shown) override;
    bool Sprite_From_Image(int32_t N, int32_t Scene, int32_t Image, bool Shown) override;
    void Sprite_From_Text(int32_t N, int32_t Scene, const std::string& Text, bool Shown) override;
    void Move_Sprite(int32_t N, int32_t X, int32_t Y) override;
    void Show_Sprite(int32_t N, bool Shown) override;
    void Scale_Sprite(int32_t N, double Fx, double Fy) override;
    TPixels Sprite_Pixels(int32_t N) override;
    void Set_Sprite_Pixels(int32_t N, const TPixels& Pixels) override;
    bool Scene_Picture(int32_t Scene, std::string& Bytes) override;
    // Pictures (objects/qt/object_pictures.cpp).
    bool Load_Picture(int32_t Number, const std::string& Bytes, bool Onto_Surface) override;
    bool Picture_Bytes(int32_t Number, const std::string& Format, std::string& Bytes) override;

    // The widget of object Number: the window of the main window (0) and of a FORM, the menu
    // bar of a MAIN_MENU, the menu of a MAIN_MENU_POP, the control otherwise; null for a
    // number without an object and for objects without a widget (SUB_MENU, TIMER, DLIST,
    // IMAGE).
    QWidget* Widget_Of(int32_t Number) const;
    // The widget that mouse positions of object Number are measured from: the client area
    // under the menu bar for windows, the widget itself otherwise; null when none.
    QWidget* Mouse_Widget_Of(int32_t Number) const;
    // The menu item of SUB_MENU Number; null otherwise.
    QAction* Menu_Action_Of(int32_t Number) const;
    // Kind code of object Number for this platform, -1 when it has no object.
    int32_t Kind_Of(int32_t Number) const;
    // What the person sees as the caption or text of object Number, lines ended by "\n".
    QString Seen_Text(int32_t Number) const;
    // The platform the functions of objects/qt/object_widgets.h answer for; null when none.
    static TQt_Objects_Platform* Current() { return Current_Platform; }

private:
    // One object's widget and what the widget cannot hold by itself.
    struct TQt_Object {
        int32_t Kind = 0;
        QPointer<QWidget> Widget;   // see Widget_Of
        QPointer<QAction> Action;   // SUB_MENU
        QPointer<QMenu> Submenu;    // SUB_MENU with items attached under it
        bool Item_Enabled = true;   // SUB_MENU: Qt disables a hidden item; this is its own state
        QPointer<QTimer> Timer;     // TIMER
        QStringList Lines;          // DLIST
        QImage Image;               // IMAGE
        bool Fills = false;         // fills its parent (FULL_SPACE)
        int32_t Cursor = 0;         // the language's cursor code
        QString Hint;               // kept while hints are off
        bool Hint_Shown = false;
        QString Caption;            // TAB: the text of its tab, also while it has none
        bool Page_Visible = true;   // TAB: whether its tab is shown
        int32_t Range_Min = 0, Range_Max = 0;  // SPIN: 0 and 0 set no limit
        int32_t Painted = 0xFFFFFF;  // PICTURE: the colour its surface was last painted
        QImage Glyph;               // BUTTON_PICTURE: the glyph drawn on; null until then
        TDrawing_Tools Glyph_Tools;
    };

    TGrid_Widget* Grid_Of(int32_t Number) const;  // null unless Number is a GRID
    TQt_Object* Find(int32_t Number);
    const TQt_Object* Find(int32_t Number) const;
    // The widget that children of object Number go into (a window's client area).
    QWidget* Container_Of(int32_t Number);
    // The widget of a new object of Object.Kind in Container (null for kinds without one,
    // whose action, timer or data Object receives instead).
    QWidget* New_Widget(TQt_Object& Object, QWidget* Container);
    void Attach_Menu_Item(TQt_Object& Item, int32_t Parent);
    void Detach_Menu_Item(TQt_Object& Item);
    void Attach_Page(TQt_Object& Page, int32_t Parent);
    void Set_Geometry(TQt_Object& Object, TProperty Property, int32_t Value);
    void Set_Window_Property(TQt_Object& Object, TProperty Property, int32_t Value);
    bool Set_Range(TQt_Object& Object, TProperty Property, int32_t Value);
    int32_t Range(const TQt_Object& Object, TProperty Property) const;
    void Set_Colour(TQt_Object& Object, TProperty Property, int32_t Value);
    int32_t Colour(const TQt_Object& Object, TProperty Property) const;
    void Set_Font(TQt_Object& Object, TProperty Property, int32_t Value);
    void Fit_Caption(TQt_Object& Object);
    void Show_Modal(int32_t Number);
    // Image becomes the picture of a PICTURE, IMAGE or BUTTON_PICTURE (see Load_Picture), and
    // the clipboard actions.
    void Set_Picture(TQt_Object& Object, const QImage& Image, bool Onto_Surface);
    void Clipboard_Act(TQt_Object& Object, TObject_Action Action);
    // The surface of object N the 2D statements draw on: its image and tools, and what shows
    // the change; false when N has none.
    struct TSurface {
        QImage* Image = nullptr;
        TDrawing_Tools* Tools = nullptr;
        QWidget* Widget = nullptr;  // whose font texts are measured in
        TQt_Object* Object = nullptr;
    };
    bool Surface_Of(int32_t N, TSurface& S);
    void Surface_Changed(const TSurface& S);
    // Draw(image, tools) on the surface of N, and the change shown; nothing when N has none.
    template <class TDraw>
    void Draw_On(int32_t N, TDraw Draw);
    // The tools of the surface of N; null when it has none.
    TDrawing_Tools* Tools_Of(int32_t N);
    // The selection of an edited object (objects/qt/object_selection.cpp), in the positions
    // of the core's texts, and the scroll bars of memos and grids.
    void Set_Selection(TQt_Object& Object, TProperty Property, int32_t Value);
    int32_t Selection(const TQt_Object& Object, TProperty Property) const;
    void Replace_Selection(TQt_Object& Object, const std::string& Text);
    std::string Selected_Text(const TQt_Object& Object) const;
    void Set_Scroll_Bars(TQt_Object& Object, int32_t Bars);
    int32_t Scroll_Bars(const TQt_Object& Object) const;

    static TQt_Objects_Platform* Current_Platform;

    TForm1& F;
    TForm_Window& Main;
    TEvent_Filter Filter;
    TFill_Follower Follower;
    std::map<int32_t, TQt_Object> Objects;  // by number; 0 is the main window
    // Every sprite and the scene it was made for; null until its first image, and once the
    // scene is gone.
    std::map<int32_t, QPointer<TScene_Widget>> Sprite_Scenes;
    // Sprite N in its scene, and the scene; null when it has no image or no scene.
    TScene_Widget::TScene_Sprite* Sprite_Of(int32_t N, TScene_Widget*& Scene);
    // The sprite takes Image, in Scene, at (0, 0).
    bool Place_Sprite(int32_t N, int32_t Scene, const QImage& Image, bool Shown);
};
