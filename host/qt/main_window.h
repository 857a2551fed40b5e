// The main window (object 0): a persistent canvas that printed text is drawn on, and
// Timer1, whose ticks start the runs the core has asked for.
#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

struct TForm1;

class TMain_Window : public QWidget {
public:
    // Headless: ticks start at once, CHAIN runs follow without delay and the application
    // ends by itself when the program has ended and no event can start any more.
    TMain_Window(TForm1& Form, bool Headless);

    // Starts Timer1 with Interval_Ms between ticks (headless runs also tick once at once).
    void Start_Timer1(int Interval_Ms);
    // Something outside the program that keeps a headless run alive while it says so (user
    // actions still to play).
    std::function<bool()> Keep_Running;

    // Wipes the canvas to the button face and resets pen and brush.
    void Reset_Canvas();
    // Draws an 8-bit text with its top-left corner at (X, Y), opaque on the brush colour.
    void Draw_Text(int32_t X, int32_t Y, const std::string& Text);
    int32_t Text_Width(const std::string& Text) const;
    // Moves and resizes the window; the sizes are those of the outer frame.
    void Set_Frame_Geometry(int32_t Left, int32_t Top, int32_t Width, int32_t Height);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void Timer1_Tick();
    void Grow_Canvas(QSize Size);

    TForm1& F;
    const bool Headless;
    QTimer Timer1;
    int Tick_Depth = 0;      // ticks in progress; a run's message handling may nest one
    QImage Canvas;           // what was drawn; never smaller than the window
    QFont Canvas_Font;       // one font for drawing and measuring, so both agree
    QPen Pen;
    QBrush Brush;
    QColor Button_Face;      // the system button-face colour of the default palette
};
