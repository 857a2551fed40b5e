// Pictures of objects loaded from and saved to image bytes, and the clipboard actions of
// memos, pictures and images.
#include "objects/qt/qt_objects_platform.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "objects/objects.h"

namespace {

// The image of a PICTURE or IMAGE; a null image for other objects.
QImage Picture_Of(const QWidget* Widget, const QImage& Image, int32_t Kind)
{
    // An IMAGE gives its stored image, a PICTURE its surface, a scene its background. A button's
    // glyph is not returned, so saving or copying a BUTTON_PICTURE gets a null image.
    if (Kind == Kind_Image) return Image;
    if (const auto* Picture = dynamic_cast<const TPicture_Widget*>(Widget))
        return Picture->Surface();
    if (const auto* Scene = dynamic_cast<const TScene_Widget*>(Widget)) return Scene->Background();
    return QImage();
}

}  // namespace

// False for an unknown object or bytes that do not decode. True otherwise, even for a kind that
// Set_Picture leaves unchanged.
bool TQt_Objects_Platform::Load_Picture(int32_t Number, const std::string& Bytes, bool Onto_Surface)
{
    TQt_Object* Object = Find(Number);
    if (Object == nullptr) return false;
    const QImage Image = Decode_Image(Bytes);
    if (Image.isNull()) return false;
    Set_Picture(*Object, Image, Onto_Surface);
    return true;
}

void TQt_Objects_Platform::Set_Picture(TQt_Object& Object, const QImage& Image, bool Onto_Surface)
{
    if (Object.Kind == Kind_Image) {
        // Stored as RGB888, so any transparency is dropped.
        Object.Image = Image.convertToFormat(QImage::Format_RGB888);
    } else if (auto* Picture = dynamic_cast<TPicture_Widget*>(Object.Widget.data())) {
        // Onto_Surface draws the image onto the existing surface; otherwise the image becomes the
        // surface.
        if (Onto_Surface)
            Picture->Draw_Image(Image);
        else
            Picture->Set_Surface(Image);
    } else if (auto* Scene = dynamic_cast<TScene_Widget*>(Object.Widget.data())) {
        Scene->Set_Background(Image);
    } else if (auto* Button = qobject_cast<QAbstractButton*>(Object.Widget)) {
        // The glyph shows at its own size, and the 2D statements draw on it.
        Object.Glyph = Image.convertToFormat(QImage::Format_ARGB32);
        Button->setIcon(QIcon(QPixmap::fromImage(Object.Glyph)));
        Button->setIconSize(Image.size());
    }
}

bool TQt_Objects_Platform::Picture_Bytes(int32_t Number, const std::string& Format,
                                         std::string& Bytes)
{
    const TQt_Object* Object = Find(Number);
    if (Object == nullptr) return false;
    const QImage Image = Picture_Of(Object->Widget, Object->Image, Object->Kind);
    // The result is Encode_Image's, which receives a null image for objects without a picture.
    return Encode_Image(Image, Format.c_str(), Bytes);
}

void TQt_Objects_Platform::Clipboard_Act(TQt_Object& Object, TObject_Action Action)
{
    QClipboard* Clipboard = QGuiApplication::clipboard();
    if (Clipboard == nullptr) return;
    // Memos do what the person's keys would.
    if (auto* Memo = qobject_cast<QPlainTextEdit*>(Object.Widget)) {
        if (Action == TObject_Action::Clipboard_Copy) Memo->copy();
        if (Action == TObject_Action::Clipboard_Cut) Memo->cut();
        if (Action == TObject_Action::Clipboard_Paste) Memo->paste();
        return;
    }
    if (auto* Rich = qobject_cast<QTextEdit*>(Object.Widget)) {
        if (Action == TObject_Action::Clipboard_Copy) Rich->copy();
        if (Action == TObject_Action::Clipboard_Cut) Rich->cut();
        if (Action == TObject_Action::Clipboard_Paste) Rich->paste();
        return;
    }
    // For pictures and images only copy and paste act; cut changes nothing. Paste replaces the
    // surface rather than drawing onto it.
    if (Action == TObject_Action::Clipboard_Copy) {
        const QImage Image = Picture_Of(Object.Widget, Object.Image, Object.Kind);
        if (!Image.isNull()) Clipboard->setImage(Image);
    } else if (Action == TObject_Action::Clipboard_Paste) {
        const QImage Image = Clipboard->image();
        if (!Image.isNull()) Set_Picture(Object, Image, false);
    }
}
