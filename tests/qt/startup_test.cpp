// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/version.h"
#include "content/bank.h"
#include "qt/harness.h"
#include "qt/platform/app_identity.h"
#include "qt/platform/startup_error.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <sstream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The compiled-in bank with question 12 of geo13.json given a key that is no option.
std::vector<content::File> bankWithABadKey(std::string& brokenText)
{
    std::vector<content::File> files(
        content::embeddedFiles().begin(), content::embeddedFiles().end());
    for (content::File& file : files) {
        if (file.path != "geo13.json")
            continue;
        brokenText = std::string(file.bytes);
        const auto question = brokenText.find("\"number\": 12,");
        const auto key = brokenText.find("\"key\": \"", question);
        if (question == std::string::npos || key == std::string::npos)
            return {};
        brokenText[key + 8] = 'f';
        file.bytes = brokenText;
    }
    return files;
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// What the window app shows of itself before and around its screens: its identity and icon,
// the message box that replaces a start the bank or the fonts prevent, and its version.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void identityGivesTheDesktopTheIdAndTheIcon()
    {
        qt::platform::applyAppIdentity();
        QCOMPARE(QGuiApplication::desktopFileName(), fromView(app::kAppId));
        QCOMPARE(QCoreApplication::applicationVersion(), fromView(app::kVersion));
        const QIcon icon = qt::platform::appIcon();
        QVERIFY(icon.availableSizes().contains(QSize(48, 48)));
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
        // The globe sits in the middle of the emblem: an unread SVG would leave it clear.
        const QImage drawn = icon.pixmap(48, 48).toImage();
        QCOMPARE(qAlpha(drawn.pixel(24, 24)), 255);
    }

    void brokenBankShowsABoxNamingTheFileAndTheItem()
    {
        std::string brokenText;
        const std::vector<content::File> files = bankWithABadKey(brokenText);
        QVERIFY2(!files.empty(), "geo13.json has no question 12 with a key");
        QString text;
        try {
            content::loadBank(files, app::bankRules());
            QFAIL("the broken bank loaded");
        } catch (const content::BankError& error) {
            text = qt::platform::bankErrorText(error.what());
        }

        QString shown;
        QTimer::singleShot(0, this, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->isVisible() ? box->text() : QString();
            box->accept();
        });
        std::ostringstream log;
        const int status = qt::platform::reportStartupError(text, log);

        QCOMPARE(status, 1);
        QVERIFY2(shown.contains(u"bank soalnya rusak"_s), qPrintable(shown));
        QVERIFY2(shown.contains(u"geo13.json: question 12"_s), qPrintable(shown));
        QCOMPARE(QString::fromStdString(log.str()), u"latihan-geografi: "_s + shown + u"\n"_s);
    }

    void menuPanelShowsTheVersion()
    {
        testing_support::WindowHarness harness;
        harness.settle();
        harness.tap("menu/button");
        harness.settle();
        const QString version = u"Versi "_s + fromView(app::kVersion);
        const auto versionShown = [&] {
            const auto labels = harness.window.findChildren<QLabel*>();
            return std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
                return label->isVisible() && label->text() == version;
            });
        };
        QVERIFY(versionShown());
        QVERIFY(harness.click("menu/un1"));
        QVERIFY(!versionShown()); // a confirmation keeps to its question
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
