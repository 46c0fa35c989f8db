// Runs the converter window of main.qml. With --screenshot FILE it draws
// the window once, saves it as FILE, prints the result text and exits.

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSharedPointer>
#include <QQuickView>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window as <file> and exit."), QStringLiteral("file"));
    options.addOption(screenshot);
    options.process(app);
    // A screenshot is drawn by the software renderer, which needs no GPU
    // (the offscreen platform of a test has none).
    if (options.isSet(screenshot))
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/main.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.resize(view.initialSize());
    view.show();
    if (!options.isSet(screenshot))
        return app.exec();

    // The items are drawn into an image (rather than grabbing the window,
    // which some platforms cannot), once the first frame is up.
    QSharedPointer<QQuickItemGrabResult> grab;
    const auto save = [&] {
        const QImage image = grab->image();
        const bool saved = !image.isNull() && image.save(options.value(screenshot));
        if (!saved)
            std::fprintf(stderr, "cannot save the window as %s\n", qPrintable(options.value(screenshot)));
        const QString text = view.rootObject()->property("resultText").toString();
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
        app.exit(saved ? 0 : 1);
    };
    QObject::connect(&view, &QQuickView::frameSwapped, &app, [&] {
        if (grab)
            return;
        grab = view.rootObject()->grabToImage();
        if (!grab)
            app.exit(1);
        else
            QObject::connect(grab.data(), &QQuickItemGrabResult::ready, &app, save);
    }, Qt::QueuedConnection);
    QTimer::singleShot(20000, &app, [&] { app.exit(2); });
    return app.exec();
}
