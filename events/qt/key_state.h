// Which keys and mouse buttons are held down now, by virtual key code (0 to 255), as the
// person's input reaches any widget of the application. SCANCODE reads the highest held code.
#pragma once

#include <QObject>
#include <bitset>
#include <cstdint>

class TKey_State : public QObject {
public:
    // Watches the whole application's input from now on.
    void Install();
    // The highest virtual key code held down, 0 when none is.
    int32_t Highest_Down() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Set(int32_t Code, bool Down);

    std::bitset<256> Down;
};
