// The same drawing as bench/d1_lines, d2_rects and d3_flood done directly with QPainter on a
// QImage, without the interpreter: the physical limit the 2D statements are compared with.
// Build: g++ -O2 -fPIC limit.cpp $(pkg-config --cflags --libs Qt6Gui) -o limit
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QGuiApplication App(argc, argv);
    QElapsedTimer Clock;

    QImage Lines(1000, 1000, QImage::Format_RGB32);
    Lines.fill(Qt::white);
    Clock.start();
    {
        QPainter P(&Lines);
        for (int I = 1; I <= 100000; ++I) {
            P.setPen(QColor(I % 256, I * 7 % 256, I * 13 % 256));
            P.drawLine(I * 37 % 1000, I * 91 % 1000, I * 53 % 1000, I * 17 % 1000);
        }
    }
    std::printf("100,000 lines: %lld ms\n", static_cast<long long>(Clock.elapsed()));

    QImage Rects(1000, 1000, QImage::Format_RGB32);
    Rects.fill(Qt::white);
    Clock.start();
    {
        QPainter P(&Rects);
        P.setPen(Qt::black);
        for (int I = 1; I <= 10000; ++I) {
            P.setBrush(QColor(I % 256, I * 7 % 256, I * 13 % 256));
            P.drawRect(I * 37 % 900, I * 91 % 900, 99, 99);
        }
    }
    std::printf("10,000 rectangles: %lld ms\n", static_cast<long long>(Clock.elapsed()));

    // A flood of the whole 2,000 x 2,000 area ten times is, at best, writing every pixel.
    QImage Flood(2000, 2000, QImage::Format_RGB32);
    Flood.fill(Qt::white);
    Clock.start();
    for (int I = 1; I <= 10; ++I) Flood.fill(I % 2 ? Qt::red : Qt::blue);
    std::printf("10 fills of 2,000 x 2,000: %lld ms\n", static_cast<long long>(Clock.elapsed()));
    return 0;
}
