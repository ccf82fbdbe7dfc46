// Names folded into one routine or flag of the program (docs/names.md) stay aliases of the
// documentation: no source file defines or uses them again, so that no screen raises or reads a
// second flag that nothing else looks at.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(FoldedNames, AreDefinedNowhere)
{
    const char* folded[] = {"gbQueryRunning"};
    const QString src = QStringLiteral(KNT_SOURCE_DIR "/src");
    QStringList hits;
    int files = 0;
    QDirIterator it(src, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        ++files;
        const QString text = QString::fromUtf8(f.readAll());
        for (const char* name : folded)
            if (text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(name)))))
                hits << f.fileName().mid(src.size() + 1) + ": " + name;
    }
    EXPECT_GT(files, 100) << "the sources were not found";
    EXPECT_TRUE(hits.isEmpty()) << hits.join('\n').toStdString();
}

} // namespace
