#pragma once

#include <QObject>

#include <functional>

namespace qt::platform {

// Takes every key-down of the application, whatever the key or the widget, and hands it to
// one callback; the platform's own reaction to keys (shortcuts, focus moves, closing) never
// happens. A modifier pressed on its own is swallowed without a call. It does not decide what
// a key means.
class KeyFilter final : public QObject {
    Q_OBJECT

public:
    explicit KeyFilter(std::function<void()> onKeyDown, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onKeyDown;
};

} // namespace qt::platform
