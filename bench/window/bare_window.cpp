// The least a Qt window can do on this X server, measured beside the app as its floor: a
// window of the app's size that draws one line of text and, with `tick`, a count-down once a
// second in a fixed box, repainting that box alone. It runs on Qt's own event loop, as the
// app does.
#include <QApplication>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool ticking)
    {
        if (ticking) {
            m_ticks.setTimerType(Qt::PreciseTimer);
            connect(&m_ticks, &QTimer::timeout, this, [this] {
                ++m_elapsed;
                update(kClockBox);
            });
            m_ticks.start(1000);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(QRect(0, 0, width(), height() / 2), Qt::AlignCenter, "Latihan Geografi");
        const QTime left = QTime(2, 0).addSecs(-m_elapsed);
        painter.drawText(kClockBox, Qt::AlignCenter, left.toString("hh:mm:ss"));
    }

private:
    static constexpr QRect kClockBox { 20, 20, 120, 32 };
    QTimer m_ticks;
    int m_elapsed = 0;
};

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_NO_GLIB", "1", 0);
    const bool ticking = argc > 1 && std::strcmp(argv[1], "tick") == 0;
    int qtArgc = 1; // Qt gets the program name alone, as in the app
    QApplication application(qtArgc, argv);
    BareWindow window(ticking);
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
