// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the window offscreen at 1280x800 on the title, a question and the score screen, for
// the metainfo and the README: latihan-geografi-screenshots OUTDIR. Not installed.

#include "qt/harness.h"
#include "qt/platform/app_identity.h"

#include <QDir>

#include <iostream>

namespace {

bool save(testing_support::WindowHarness& harness, const QDir& folder, const QString& name)
{
    harness.flush();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!harness.window.grab().save(path, "PNG", 9)) {
        std::cerr << "latihan-geografi-screenshots: cannot write " << path.toStdString() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: latihan-geografi-screenshots OUTDIR\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qt::platform::applyAppIdentity();
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    testing_support::WindowHarness harness({ 1280, 800 });
    harness.settle();
    bool saved = save(harness, folder, QStringLiteral("title"));

    const auto& info = packages::kCatalogue.front();
    testing_support::startPackage(harness, info);
    harness.answer(2, 'c');
    saved = save(harness, folder, QStringLiteral("question")) && saved;

    harness.answer(info.questionCount - 2, 'b');
    harness.tap("lihatskorebutton");
    harness.settle();
    saved = save(harness, folder, QStringLiteral("score")) && saved;
    return saved ? 0 : 1;
}
