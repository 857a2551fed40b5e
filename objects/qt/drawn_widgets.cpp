// The drawn widgets of PICTURE, SHAPE, PANEL and CONTAINER_OPTION, and the follower that
// keeps FULL_SPACE controls filling their parent.
#include "objects/qt/drawn_widgets.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

QTabWidget* Tab_Control_Of(QWidget* Page)
{
    // A page lives in the page control's stack of pages.
    QWidget* Stack = Page != nullptr ? Page->parentWidget() : nullptr;
    auto* Tabs = Stack != nullptr ? qobject_cast<QTabWidget*>(Stack->parentWidget()) : nullptr;
    return Tabs != nullptr && Tabs->indexOf(Page) >= 0 ? Tabs : nullptr;
}

TPicture_Widget::TPicture_Widget(QWidget* Parent) : QWidget(Parent)
{
    Picture = QImage(1, 1, QImage::Format_RGB32);
    Picture.fill(Qt::white);
}

void TPicture_Widget::Resize_Surface(QSize Size)
{
    QImage Resized(std::max(1, Size.width()), std::max(1, Size.height()), QImage::Format_RGB32);
    Resized.fill(Qt::white);
    QPainter Painter(&Resized);
    Painter.drawImage(0, 0, Picture);
    Painter.end();
    Picture = Resized;
    update();
}

void TPicture_Widget::Paint_Surface(const QColor& Colour)
{
    Picture.fill(Colour);
    update();
}

void TPicture_Widget::Set_Surface(const QImage& Image)
{
    // Transparent parts of the image show white, as on a new surface.
    QImage Opaque(std::max(1, Image.width()), std::max(1, Image.height()), QImage::Format_RGB32);
    Opaque.fill(Qt::white);
    QPainter Painter(&Opaque);
    Painter.drawImage(0, 0, Image);
    Painter.end();
    Picture = Opaque;
    update();
}

void TPicture_Widget::Draw_Image(const QImage& Image)
{
    QPainter Painter(&Picture);
    Painter.drawImage(0, 0, Image);
    Painter.end();
    update();
}

void TPicture_Widget::Draw_Text(int32_t X, int32_t Y, const QString& Text)
{
    if (X >= Picture.width() || Y >= Picture.height()) return;  // no mark beyond the picture
    QPainter Painter(&Picture);
    Painter.setFont(font());
    const QFontMetrics Metrics(font(), &Picture);
    // Behind the text, the brush of the surface (white until a program sets another).
    if (Tools.Brush_Style != TBrush_Style::Clear)
        Painter.fillRect(QRect(X, Y, Metrics.horizontalAdvance(Text), Metrics.height()),
                         Tools.Brush);
    Painter.setPen(palette().color(QPalette::WindowText));
    Painter.drawText(X, Y + Metrics.ascent(), Text);
    Painter.end();
    update();
}

void TPicture_Widget::paintEvent(QPaintEvent* Event)
{
    QPainter Painter(this);
    Painter.setClipRect(Event->rect());
    Painter.drawImage(0, 0, Picture);
}

TShape_Widget::TShape_Widget(QWidget* Parent) : QWidget(Parent) {}

void TShape_Widget::Set_Fill(const QColor& Colour)
{
    Fill_Colour = Colour;
    update();
}

void TShape_Widget::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Qt::black, 1));
    Painter.setBrush(Fill_Colour);
    // The circle is centred in the control, as large as its smaller side allows.
    const int Side = std::max(0, std::min(width(), height()) - 1);
    Painter.drawEllipse(QRectF((width() - 1 - Side) / 2.0 + 0.5, (height() - 1 - Side) / 2.0 + 0.5,
                               Side, Side));
}

TPanel_Widget::TPanel_Widget(QWidget* Parent) : QFrame(Parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel_Widget::Set_Caption(const QString& Text)
{
    Caption_Text = Text;
    update();
}

void TPanel_Widget::paintEvent(QPaintEvent* Event)
{
    QFrame::paintEvent(Event);
    if (Caption_Text.isEmpty()) return;
    QPainter Painter(this);
    Painter.setPen(palette().color(QPalette::WindowText));
    Painter.drawText(contentsRect(), Qt::AlignCenter, Caption_Text);
}

TOption_Group::TOption_Group(QWidget* Parent) : QGroupBox(Parent), Column(new QVBoxLayout(this))
{
    // The items share the group's height; the group's own size is the program's to set.
    Column->setSizeConstraint(QLayout::SetNoConstraint);
    Column->setContentsMargins(8, 2, 8, 2);
    Column->setSpacing(0);
    Group.setExclusive(true);
}

QAbstractButton* TOption_Group::Add_Item(const QString& Text)
{
    auto* Item = new QRadioButton(Text, this);
    Group.addButton(Item, static_cast<int>(Group.buttons().size()));
    Column->addWidget(Item);
    Item->show();
    return Item;
}

QStringList TOption_Group::Items() const
{
    QStringList Texts;
    for (QAbstractButton* Item : Group.buttons()) Texts.append(Item->text());
    return Texts;
}

int32_t TOption_Group::Item_Index() const
{
    return Group.checkedId();
}

void TOption_Group::Set_Item_Index(int32_t Index)
{
    QAbstractButton* Item = Group.button(Index);
    if (Item != nullptr) {
        Item->setChecked(true);
        return;
    }
    // An exclusive group keeps one item picked; none is picked only with the rule off.
    Group.setExclusive(false);
    for (QAbstractButton* Each : Group.buttons()) Each->setChecked(false);
    Group.setExclusive(true);
}

void TFill_Follower::Set_Filling(QWidget* Child, bool Filling)
{
    Child->setProperty("velmora_fill", Filling);
    if (Filling) Fit(Child);
}

bool TFill_Follower::Fills(const QWidget* Child)
{
    return Child->property("velmora_fill").toBool();
}

void TFill_Follower::Fit(QWidget* Child)
{
    if (QWidget* Parent = Child->parentWidget()) Child->setGeometry(Parent->contentsRect());
}

bool TFill_Follower::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Resize && Watched->isWidgetType()) {
        for (QObject* Child : Watched->children())
            if (Child->isWidgetType() && Fills(static_cast<QWidget*>(Child)))
                Fit(static_cast<QWidget*>(Child));
    }
    return false;
}
