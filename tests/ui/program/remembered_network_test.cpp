#include "bundled_samples.h"
#include "files/program_settings.h"
#include "samples/sample_file.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/status_line.h"
#include "ui/memory_document.h"
#include "ui/program/remembered_network.h"
#include "ui/stored_settings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A start as the entry routine makes it, with the bundled samples in a
// current directory and settings of its own, the settings file as given.
class Start {
public:
    explicit Start(const QString& settingsFolder, const QByteArray& settings = {})
        : previousDirectory_(QDir::currentPath())
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder));
        if (!settings.isEmpty()) {
            QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath());
            QFile file(settingsFilePath());
            if (file.open(QIODevice::WriteOnly))
                file.write(settings);
        }
        QDir::setCurrent(directory_.path());
        QFile samples(QString::fromLatin1(hopfield::kSampleFileName));
        if (samples.open(QIODevice::WriteOnly))
            samples.write(bundledSamples());
        samples.close();
        rememberNetwork(document);
        form = std::make_unique<TForm1>(document);
        form->show();
    }
    ~Start()
    {
        form.reset();
        QDir::setCurrent(previousDirectory_);
    }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    QAction* action(const char* name) const { return form->findChild<QAction*>(QLatin1String(name)); }

private:
    QTemporaryDir directory_;
    QString previousDirectory_;

public:
    MemoryDocument document;
    const hopfield::AssociativeMemory& memory = document.memory();
    std::unique_ptr<TForm1> form;
};

QByteArray storedSettings()
{
    QFile file(settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class RememberedNetworkTest : public QObject {
    Q_OBJECT

private slots:
    void init() { previousSettings_ = qgetenv("XDG_CONFIG_HOME"); }
    void cleanup() { qputenv("XDG_CONFIG_HOME", previousSettings_); }

    // With no settings file the network is the program's first one, and a
    // start that changes nothing writes nothing.
    void aFirstStartIsTheHebbianSynchronousNetworkAndWritesNothing()
    {
        QTemporaryDir settings;
        {
            Start start(settings.path());
            QVERIFY(QTest::qWaitForWindowExposed(start.form.get()));
            QCOMPARE(start.memory.training(), hopfield::Training{});
            QCOMPARE(start.memory.dynamics(), hopfield::Dynamics{});
            QVERIFY(start.memory.weights().trained());
            QCOMPARE(start.memory.weights().training(), hopfield::Training{});
            QVERIFY(start.action("actionRuleHebb")->isChecked());
            QVERIFY(start.action("actionSynchronous")->isChecked());
        }
        QVERIFY(!QFile::exists(settingsFilePath()));
    }

    // The start trains by the rule the last run left, so the status line
    // asks for no training; the menu shows that rule and order.
    void aStartTrainsByTheRememberedRuleAndShowsIt()
    {
        QTemporaryDir settings;
        Start start(settings.path(),
                    "[network]\nrule=storkey\nselfConnections=keep\nupdate=stochastic\n"
                    "temperature=0.25\nthreshold=-3\n");
        QVERIFY(QTest::qWaitForWindowExposed(start.form.get()));
        const hopfield::Training storkeyKept{hopfield::LearningRule::Storkey, hopfield::SelfConnections::Keep};
        QCOMPARE(start.memory.training(), storkeyKept);
        QCOMPARE(start.memory.dynamics(), (hopfield::Dynamics{hopfield::UpdateMode::Stochastic, 0.25, -3}));
        QCOMPARE(start.memory.weights().training(), storkeyKept);
        QCOMPARE(start.form->statusLine()->samplesMark(), QString());
        QVERIFY(start.action("actionRuleStorkey")->isChecked());
        QVERIFY(start.action("actionSelfConnectionsKeep")->isChecked());
        QVERIFY(start.action("actionStochastic")->isChecked());

        // A rule chosen after the training asks for the next one, and is kept at once.
        start.action("actionRuleProjection")->trigger();
        QCOMPARE(start.form->statusLine()->samplesMark(), QStringLiteral("правило изменено — обучите сеть"));
        const hopfield::SettingsValues stored = hopfield::parseSettings(storedSettings().toStdString());
        QCOMPARE(hopfield::savedTraining(stored),
                 (hopfield::Training{hopfield::LearningRule::Projection, hopfield::SelfConnections::Keep}));
        QCOMPARE(hopfield::savedDynamics(stored), start.memory.dynamics());
    }

    // Every change of the order, its temperature or the threshold is kept
    // beside the file's other values, and the next start takes it.
    void eachChangeIsKeptForTheNextStart()
    {
        QTemporaryDir settings;
        {
            Start start(settings.path(), "[General]\nlanguage=en\n");
            QVERIFY(QTest::qWaitForWindowExposed(start.form.get()));
            start.action("actionRuleCovariance")->trigger();
            start.document.setDynamics({hopfield::UpdateMode::Stochastic, 2, -20});
            start.action("actionSequential")->trigger();
        }
        QVERIFY(storedSettings().startsWith("[General]\nlanguage=en\n"));
        Start next(settings.path());
        QCOMPARE(next.memory.training().rule, hopfield::LearningRule::Covariance);
        QCOMPARE(next.memory.dynamics(), (hopfield::Dynamics{hopfield::UpdateMode::Sequential, 2, -20}));
    }

private:
    QByteArray previousSettings_;
};

QTEST_MAIN(RememberedNetworkTest)
#include "remembered_network_test.moc"
