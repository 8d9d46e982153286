// orvel-bare-window: the yardstick for the calculator's start-up. A bare Qt 6 window, as
// little as Qt needs to show a picture: frameless, the size of the default skin, showing
// its background picture. With ORVEL_FIRST_FRAME_NOTICE set it prints "first-frame" once
// its first frame is painted, as orvelcalc does.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class PictureWindow final : public QWidget {
public:
    explicit PictureWindow(QImage picture) : picture_(std::move(picture)) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setWindowTitle(QStringLiteral("Bare Window"));
        setFixedSize(picture_.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, picture_);
        if (notify_ && std::getenv("ORVEL_FIRST_FRAME_NOTICE")) {
            notify_ = false;
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
        }
    }

private:
    QImage picture_;
    bool notify_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString file = argc > 1
                             ? QString::fromLocal8Bit(argv[1])
                             : QStringLiteral(ORVEL_SOURCE_DIR "/Skins/Default/background.bmp");
    QImage picture(file);
    if (picture.isNull()) {
        std::fprintf(stderr, "orvel-bare-window: cannot read %s\n", file.toLocal8Bit().constData());
        return 1;
    }
    PictureWindow window(picture);
    window.show();
    return QApplication::exec();
}
