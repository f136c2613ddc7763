// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/About.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QUrl>
#include <functional>

#include "engine/Regional.h"
#include "engine/Version.h"
#include "ui/common/Dpi.h"
#include "ui/common/QtBridge.h"

// The window is a static library, so its compiled-in resources are registered by hand.
static void InitResources() {
    // LogoResource calls this before naming a path, so the ":/about/..." files resolve even when
    // this box is the first to use them.
    Q_INIT_RESOURCE(resources);
}

namespace quantora {
namespace {

// The designed client area in 96-dpi pixels. The logo takes the left 256 pixels (473 - 217) and
// the text column takes the rest.
constexpr int ClientWidth = 473;
constexpr int ClientHeight = 193;
constexpr int ColumnWidth = 217;
constexpr int ColumnLeft = ClientWidth - ColumnWidth;
// Each of the two full-width lines under the 193-pixel body gets 20 pixels, making the box 233
// pixels high before scaling.
constexpr int SettingsLineHeight = 20;
// QT_TRANSLATE_NOOP only marks the text for the translation tools. The constructor translates it
// at run time in the same "Tfrm_About" context.
const char* const Publisher = QT_TRANSLATE_NOOP("Tfrm_About", "the Quantora developers");

// The title is drawn twice: a white shadow below and to the right, the red text on top.
class TShadowLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // The shadow is offset 2 pixels at 96 dpi, scaled for the screen. White is drawn first and red
    // second so the red lies on top. The focus frame comes last because this paint event replaces
    // the label's own drawing, and the title takes Tab focus.
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setFont(font());
        const QRect area = contentsRect();
        painter.setPen(Qt::white);
        const int shadow = ScaledPixels(this, 2);
        painter.drawText(area.translated(shadow, shadow), static_cast<int>(alignment()), text());
        painter.setPen(QColor(Qt::red));
        painter.drawText(area, static_cast<int>(alignment()), text());
        if (hasFocus()) {
            QStyleOptionFocusRect frame;
            frame.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
        }
    }
};

// A centred, wrapping text in the right column, 8 pixels narrower than the column. `top` and
// `height` are 96-dpi pixels that ScaleToScreen scales later.
QLabel* PlainLabel(QWidget* parent, const char* name, const QString& text, int top, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setGeometry(ColumnLeft, top, ColumnWidth - 8, height);
    // A click on a plain part reaches the box, which closes.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The font is set in pixels (12) so ScaleToScreen grows it with the layout. Tab focus lets the
// keyboard reach the link, while the action itself comes from TClickFilter.
QLabel* LinkLabel(QWidget* parent, const char* name, const QString& text, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    font.setUnderline(true);
    label->setFont(font);
    // The link the keyboard is on turns white.
    label->setStyleSheet(
        QStringLiteral("QLabel { color: #00ffff; } QLabel:focus { color: #ffffff; }"));
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::TabFocus);
    label->setGeometry(ColumnLeft, top, ColumnWidth - 8, 18);
    return label;
}

// A 2-pixel sunken rule running from 264 to 457 at 96 dpi, 8 pixels inside the labels on each
// side. It is mouse-transparent so a click on it closes the box.
QFrame* Bevel(QWidget* parent, const char* name, int top) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(ColumnLeft + 8, top, ColumnWidth - 24, 2);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

// The box is laid out in 96-dpi pixels; on a denser screen every place, size, pixel font and the
// logo grow alike.
void ScaleToScreen(QDialog* box, QLabel* logo) {
    const auto scaled = [box](int pixels) { return ScaledPixels(box, pixels); };
    // Tested with 960 rather than 1 so that slightly denser screens still scale: at 97 dpi, 960
    // becomes 970 although 1 would stay 1. At exactly 96 dpi the box stays as laid out.
    if (scaled(960) == 960) {
        return;
    }
    // Each rectangle is scaled value by value. At 144 dpi the title's 256, 12, 209, 40 becomes
    // 384, 18, 314, 60. TClickFilter is not a widget, so this loop never meets it.
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = child->geometry();
        child->setGeometry(scaled(place.x()), scaled(place.y()), scaled(place.width()),
                           scaled(place.height()));
        QFont font = child->font();
        // Only pixel-sized fonts (the title's 29 and the links' 12) are scaled. Point-sized fonts
        // report -1 here and already follow the screen's dpi.
        if (font.pixelSize() > 0) {
            font.setPixelSize(scaled(font.pixelSize()));
            child->setFont(font);
        }
    }
    // The logo is scaled from its own picture size with its aspect kept, so it stays centred in
    // its scaled label.
    const QPixmap picture = logo->pixmap();
    logo->setPixmap(picture.scaled(ScaledSize(box, picture.size()), Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation));
    // The fixed size from the constructor is scaled last: 473 by 233 becomes 710 by 350 at 144
    // dpi.
    box->setFixedSize(ScaledSize(box, box->size()));
}

void OpenAddress(const QString& address) {
    // Nothing is reported when no program takes the address.
    QDesktopServices::openUrl(QUrl(address));
}

// Installed on the labels that act when clicked, or when Enter or Space is pressed on them.
class TClickFilter : public QObject {
  public:
    TClickFilter(QObject* parent, std::function<void(QObject*)> onClick)
        : QObject(parent), onClick_(std::move(onClick)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A left-button release runs the action and is consumed. Return, Enter and Space do the
        // same, but only for a label that has keyboard focus.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            onClick_(watched);
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                onClick_(watched);
                return true;
            }
        }
        // Presses of any button are swallowed, so they never reach the dialog's mousePressEvent,
        // which would close the box before the release runs the action. Every other event goes on
        // as usual.
        return event->type() == QEvent::MouseButtonPress;
    }

  private:
    std::function<void(QObject*)> onClick_;
};

}  // namespace

// At 8 bits per pixel or fewer the 256-colour logo is chosen, and deeper screens get the 65k one.
// The constructor passes 24 when there is no primary screen.
QString LogoResource(int colorDepth) {
    InitResources();
    return colorDepth <= 8 ? QStringLiteral(":/about/logo_256.png")
                           : QStringLiteral(":/about/logo_65k.png");
}

// The regional settings are read on every call, so the month is written with the short month names
// in effect when the line is built.
QString AboutVersionLine(const TFileVersion& version, const std::string& releaseDate) {
    const TRegionalSettings regional = ReadRegionalSettings();
    return QCoreApplication::translate("Tfrm_About", "Version %1 - %2")
        .arg(ToQString(VersionText(version)),
             ToQString(ReleaseDateText(ParseReleaseDate(releaseDate), regional.ShortMonthNames)));
}

// The version and release date come from build-time macros. Any non-zero QUANTORA_PRERELEASE marks
// the version as a prerelease.
QString AboutVersionLine() {
    const TFileVersion version{QUANTORA_VERSION_MAJOR, QUANTORA_VERSION_MINOR,
                               QUANTORA_VERSION_PATCH, QUANTORA_VERSION_BUILD,
                               QUANTORA_PRERELEASE != 0};
    return AboutVersionLine(version, QUANTORA_RELEASE_DATE);
}

// Every control is placed at fixed 96-dpi positions first. ScaleToScreen then grows them together,
// so it has to run after the last control exists, because it only walks the children present at
// that moment.
Tfrm_About::Tfrm_About(const QString& settingsFilePath, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_About"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Without autoFillBackground the black window colour would not be painted behind the children.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    // Below the logo and the column: the licence line, then the settings file's line.
    setFixedSize(ClientWidth, ClientHeight + 2 * SettingsLineHeight);
    // The box opens with the focus on itself, so no link looks chosen until Tab chooses one.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();

    img_Logo = new QLabel(this);
    img_Logo->setObjectName(QStringLiteral("img_Logo"));
    img_Logo->setAccessibleName(tr("Quantora logo"));
    // The colour depth comes from the primary screen, not from the screen the box later opens on.
    const QScreen* screen = QGuiApplication::primaryScreen();
    img_Logo->setPixmap(QPixmap(LogoResource(screen != nullptr ? screen->depth() : 24)));
    img_Logo->setAlignment(Qt::AlignCenter);
    img_Logo->setGeometry(0, 0, ColumnLeft, ClientHeight);
    img_Logo->setCursor(Qt::PointingHandCursor);
    // Unlike the title and the links, the logo keeps QLabel's default of no focus, so only a click
    // opens the developers' web site.
    img_Logo->setToolTip(tr("Visit the Quantora developers' web site."));

    lab_Title = new TShadowLabel(QStringLiteral("Quantora"), this);
    lab_Title->setObjectName(QStringLiteral("lab_Title"));
    QFont title(QStringLiteral("Times New Roman"));
    title.setStyleHint(QFont::Serif);
    // Set in pixels, not points, so ScaleToScreen scales it together with the layout.
    title.setPixelSize(29);
    title.setBold(true);
    title.setItalic(true);
    lab_Title->setFont(title);
    lab_Title->setAlignment(Qt::AlignCenter);
    lab_Title->setGeometry(ColumnLeft, 12, ColumnWidth - 8, 40);
    lab_Title->setCursor(Qt::PointingHandCursor);
    lab_Title->setFocusPolicy(Qt::TabFocus);
    lab_Title->setToolTip(tr("Visit the Quantora web page."));

    lab_Version = PlainLabel(this, "lab_Version", AboutVersionLine(), 58, 20);
    const TReleaseDate date = ParseReleaseDate(QUANTORA_RELEASE_DATE);
    lab_Copyright =
        PlainLabel(this, "lab_Copyright",
                   ToQString(CopyrightText(
                       date, ToStdString(QCoreApplication::translate("Tfrm_About", Publisher)))),
                   80, 34);
    bev_1 = Bevel(this, "bev_1", 122);
    // The email label shows the bare address; lab_EmailClick adds "mailto:" only when it opens it.
    lab_Email = LinkLabel(this, "lab_Email", QStringLiteral(QUANTORA_EMAIL), 130);
    lab_Web = LinkLabel(this, "lab_Web", QStringLiteral(QUANTORA_WEBSITE), 150);
    bev_2 = Bevel(this, "bev_2", 174);

    lab_License = new QLabel(tr("License: GNU General Public License, version 3 or later"), this);
    lab_License->setObjectName(QStringLiteral("lab_License"));
    lab_License->setAlignment(Qt::AlignCenter);
    // Placed at y 193, directly below the body, and 2 pixels shorter than its 20-pixel slot. The
    // settings line starts at 213.
    lab_License->setGeometry(8, ClientHeight, ClientWidth - 16, SettingsLineHeight - 2);
    lab_License->setToolTip(QString::fromLatin1(LicenseId));
    lab_License->setAttribute(Qt::WA_TransparentForMouseEvents);

    // A long path does not fit the line: it scrolls, selects and copies like any text field,
    // and its tooltip shows it whole.
    const QString settingsText = tr("Settings: %1").arg(settingsFilePath);
    lab_Settings = new QLineEdit(settingsText, this);
    lab_Settings->setObjectName(QStringLiteral("lab_Settings"));
    lab_Settings->setReadOnly(true);
    lab_Settings->setFrame(false);
    // Reached by Tab after the links, so the keyboard can select and copy the path too.
    lab_Settings->setFocusPolicy(Qt::StrongFocus);
    lab_Settings->setToolTip(settingsText);
    lab_Settings->setAccessibleName(tr("Settings file"));
    lab_Settings->setGeometry(8, ClientHeight + SettingsLineHeight, ClientWidth - 16,
                              SettingsLineHeight - 2);
    lab_Settings->setAlignment(Qt::AlignCenter);
    lab_Settings->setStyleSheet(QStringLiteral("color: #b0b0b0; background: black;"));
    // With the cursor at 0, a path longer than the line shows its start rather than its end.
    lab_Settings->setCursorPosition(0);
    ScaleToScreen(this, img_Logo);

    // Any watched object other than the email label and the title reaches lab_WebClick, which
    // covers both the web label and the logo.
    auto* clicks = new TClickFilter(this, [this](QObject* watched) {
        if (watched == lab_Email) {
            lab_EmailClick();
        } else if (watched == lab_Title) {
            lab_TitleClick();
        } else {
            lab_WebClick();
        }
    });
    for (QLabel* label : {img_Logo, lab_Title, lab_Email, lab_Web}) {
        label->installEventFilter(clicks);
    }
}

// A left press on any part not taken by a child closes the box as accepted. Plain labels, the
// licence line and the bevels are mouse-transparent, so their area counts too, while the settings
// field keeps its presses for selecting text.
void Tfrm_About::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        FormClick();
    }
}

void Tfrm_About::FormClick() {
    accept();
}

void Tfrm_About::lab_EmailClick() {
    OpenAddress(QStringLiteral("mailto:") + QStringLiteral(QUANTORA_EMAIL));
}

void Tfrm_About::lab_WebClick() {
    OpenAddress(QStringLiteral(QUANTORA_WEBSITE));
}

// The title opens the second web address, not the one the web label and the logo open.
void Tfrm_About::lab_TitleClick() {
    OpenAddress(QStringLiteral(QUANTORA_WEBSITE2));
}

}  // namespace quantora
