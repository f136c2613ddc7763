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

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void FormClick();
    void lab_EmailClick();
    void lab_WebClick();
    void lab_TitleClick();

    QLabel* img_Logo = nullptr;
    QLabel* lab_Title = nullptr;
    QLabel* lab_Version = nullptr;
    QLabel* lab_Copyright = nullptr;
    QFrame* bev_1 = nullptr;
    QFrame* bev_2 = nullptr;
    QLabel* lab_Email = nullptr;
    QLabel* lab_Web = nullptr;
    QLabel* lab_License = nullptr;
    QLineEdit* lab_Settings = nullptr;  // read-only: the whole path can be scrolled and selected
};

}  // namespace quantora
