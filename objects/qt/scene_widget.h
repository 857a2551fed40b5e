// The widget of a SCENE2D: its background colour, its background image at the top-left
// corner, and over them its sprites in their order, each at its position while shown. A
// sprite's black pixels let what lies under it show.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TScene_Widget : public QWidget {
public:
    explicit TScene_Widget(QWidget* Parent);

    struct TScene_Sprite {
        QImage Colour;    // the image as loaded, 24 bits a pixel
        QImage Drawn;     // the same with its black pixels transparent
        QPoint Position;
        bool Shown = false;
    };
    // Sprite Number of this scene, added last in the order when it is not there yet.
    TScene_Sprite& Add(int32_t Number);
    TScene_Sprite* Find(int32_t Number);
    void Remove(int32_t Number);
    // Gives the sprite a new image; its transparent pixels follow.
    void Set_Image(TScene_Sprite& Sprite, const QImage& Colour);
    // Repaints where a sprite was (Before) and where it is now.
    void Changed(const QRect& Before, const TScene_Sprite& Sprite);
    QRect Area_Of(const TScene_Sprite& Sprite) const;

    const QImage& Background() const { return Background_Image; }
    void Set_Background(const QImage& Image);
    // What the scene shows now, at its size.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Compose(QPainter& Painter, const QRect& Area) const;

    QImage Background_Image;
    // Changes since the last paint: past a few, the whole scene is repainted, which costs
    // less than keeping the region of many small areas.
    int Pending_Changes = 0;
    bool Whole_Pending = false;
    std::vector<std::unique_ptr<TScene_Sprite>> Order;
    std::unordered_map<int32_t, TScene_Sprite*> By_Number;
};
