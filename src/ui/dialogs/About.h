// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: logo, title, version line, copyright notice, the publisher's links, the licence
// and the settings file in use.
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;

namespace quantora {

struct TFileVersion;

// The logo resource for a screen of that colour depth (bits per pixel).
QString LogoResource(int colorDepth);
// "Version 1.0 - Dec 15 2026", from the version and release date built into the program.
QString AboutVersionLine();
QString AboutVersionLine(const TFileVersion& version, const std::string& releaseDate);

class Tfrm_About : public QDialog {
    Q_OBJECT

  public:
    // `settingsFilePath` is shown so the user knows where the settings live.
    Tfrm_About(const QString& settingsFilePath, QWidget* parent);

    void FormClick();
    void lab_EmailClick();
    void lab_WebClick();
    void lab_TitleClick();

    QLabel* img_Logo;
    QLabel* lab_Title;
    QLabel* lab_Version;
    QLabel* lab_Copyright;
    QFrame* bev_1;
    QFrame* bev_2;
    QLabel* lab_Email;
    QLabel* lab_Web;
    QLabel* lab_License;
    QLineEdit* lab_Settings;  // read-only: the whole path can be scrolled and selected

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace quantora
