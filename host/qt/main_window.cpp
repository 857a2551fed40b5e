// The main window: its persistent canvas, the frame geometry, closing, and Timer1, the
// heartbeat that starts requested runs and, headless, ends the process when all is done.
#include "host/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "events/events.h"
#include "state/form1.h"
#include "host/host.h"
#include "state/state.h"
#include "host/qt/version.h"

namespace {

QString To_QString(const std::string& Text)
{
    std::string Utf8 = Cp1252_To_Utf8(Text);
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

}  // namespace

TMain_Window::TMain_Window(TForm1& Form, bool Is_Headless)
    : F(Form), Headless(Is_Headless),
      Button_Face(QApplication::palette().color(QPalette::Active, QPalette::Button))
{
    // A fixed family and size keep layouts the same on every display and in headless runs.
    Canvas_Font = QFont(QStringLiteral("DejaVu Sans"));
    Canvas_Font.setStyleHint(QFont::SansSerif);
    Canvas_Font.setPointSize(8);
    setFont(Canvas_Font);
    // The canvas covers the whole window, so Qt need not clear it before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QString::fromLatin1(Velmora_Version_Text));
    setGeometry(0, 0, 370, 90);
    Reset_Canvas();
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Tick(); });
}

void TMain_Window::Start_Timer1(int Interval_Ms)
{
    Timer1.start(Interval_Ms);
    if (Headless)
        QTimer::singleShot(0, this, [this] { Timer1_Tick(); });
}

void TMain_Window::Timer1_Tick()
{
    // A running program handles window messages, so a tick can arrive inside another one.
    // A run is already in progress then, and the end-of-run check must wait for it.
    if (Tick_Depth > 0)
        return;
    const bool Was_Requested = F.Run_Requested;
    ++Tick_Depth;
    Timer1_Timer(F);
    --Tick_Depth;
    if (!Headless)
        return;
    if (F.Run_Requested) {
        // CHAIN asked for the next program: start it now, not a timer interval later.
        if (Was_Requested)
            QTimer::singleShot(0, this, [this] { Timer1_Tick(); });
        return;
    }
    if (!Events_Can_Start(F) && !(Keep_Running && Keep_Running()))
        F.Platform->Request_Terminate(F.Exception_Seen ? 3 : 0);
}

void TMain_Window::Grow_Canvas(QSize Size)
{
    if (!Canvas.isNull() && Canvas.width() >= Size.width() && Canvas.height() >= Size.height())
        return;
    // Never shrinks: what was drawn survives making the window smaller and larger again.
    QImage Larger(std::max(Size.width(), Canvas.width()), std::max(Size.height(), Canvas.height()),
                  QImage::Format_RGB32);
    Larger.fill(Button_Face);
    // Text is measured on the canvas, so it must use the screen's resolution.
    const int Dots_Per_Metre = static_cast<int>(std::lround(logicalDpiX() / 0.0254));
    Larger.setDotsPerMeterX(Dots_Per_Metre);
    Larger.setDotsPerMeterY(Dots_Per_Metre);
    if (!Canvas.isNull()) {
        QPainter Painter(&Larger);
        Painter.drawImage(0, 0, Canvas);
    }
    Canvas = Larger;
}

void TMain_Window::Reset_Canvas()
{
    Grow_Canvas(size());
    Canvas.fill(Button_Face);
    Pen = QPen(QBrush(Qt::black), 1, Qt::SolidLine);
    Brush = QBrush(Button_Face, Qt::SolidPattern);
    update();
}

void TMain_Window::Draw_Text(int32_t X, int32_t Y, const std::string& Text)
{
    const QString Line = To_QString(Text);
    QPainter Painter(&Canvas);
    Painter.setFont(Canvas_Font);
    const QFontMetrics Metrics(Canvas_Font, &Canvas);
    const QRect Area(X, Y, Metrics.horizontalAdvance(Line), Metrics.height());
    // Opaque text: the cell behind the characters takes the brush colour first.
    if (Brush.style() != Qt::NoBrush)
        Painter.fillRect(Area, Brush.color());
    Painter.setPen(Qt::black);
    Painter.drawText(X, Y + Metrics.ascent(), Line);
    Painter.end();
    update(Area);
}

int32_t TMain_Window::Text_Width(const std::string& Text) const
{
    return QFontMetrics(Canvas_Font, &Canvas).horizontalAdvance(To_QString(Text));
}

void TMain_Window::Set_Frame_Geometry(int32_t Left, int32_t Top, int32_t Width, int32_t Height)
{
    // The frame's decorations are known only once the window manager has shown it.
    const QSize Decorations = frameGeometry().size() - geometry().size();
    move(Left, Top);
    resize(std::max(1, Width - Decorations.width()), std::max(1, Height - Decorations.height()));
}

void TMain_Window::paintEvent(QPaintEvent* Event)
{
    QPainter Painter(this);
    Painter.drawImage(Event->rect(), Canvas, Event->rect());
}

void TMain_Window::resizeEvent(QResizeEvent* Event)
{
    Grow_Canvas(Event->size());
    QWidget::resizeEvent(Event);
}

void TMain_Window::closeEvent(QCloseEvent* Event)
{
    if (F.Editor_Mode)
        F.Platform->Send_To_Editor("-2/Close");
    // A program still running must stop at its next statement rather than outlive the window.
    F.Terminate_Requested = true;
    F.Platform->Request_Terminate(0);
    Event->accept();
}
