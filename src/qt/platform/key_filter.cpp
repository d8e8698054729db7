#include "qt/platform/key_filter.h"

#include <QEvent>

namespace qt::platform {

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
        if (m_onKeyDown)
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
