#include "qt/platform/key_filter.h"

#include <QKeyEvent>

namespace qt::platform {

namespace {

    // Keys a student presses on the way to another key (Alt for Alt-Tab), not keys of their own.
    bool isModifierKey(int key)
    {
        switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
            return true;
        default:
            return false;
        }
    }

} // namespace

KeyFilter::KeyFilter(std::function<void()> onKeyDown, QObject* parent)
    : QObject(parent)
    , m_onKeyDown(std::move(onKeyDown))
{
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepting the override is what keeps shortcuts from firing; returning true alone
        // does not.
        event->accept();
        return true;
    case QEvent::KeyPress:
        event->accept();
        if (m_onKeyDown && !isModifierKey(static_cast<QKeyEvent*>(event)->key()))
            m_onKeyDown();
        return true;
    case QEvent::KeyRelease:
        // Some platforms act on the release (the phone's back key closes the window).
        event->accept();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace qt::platform
