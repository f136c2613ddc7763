// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's place across a restart: docked at an edge and row, or floating where it floated
// (with a caption and a close button there).
#include <QByteArray>
#include <QDataStream>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <map>

#include "ui/window/Main.h"

namespace quantora {
namespace {

// The window's own record of the toolbar's place carries this version; a record of another one
// is left aside for the plain keys.
constexpr int ToolbarRecordVersion = 1;

// True when `record` has exactly the shape of what this window writes: no dock widgets, one line
// holding the one toolbar named `toolbar`, and nothing after it. Qt trusts the counts in such a
// record, so a damaged count would keep it busy for minutes; a record of any other shape (also
// one of a Qt that writes them differently) is left aside for the plain keys.
bool IsToolbarRecord(const QByteArray& record, const QString& toolbar) {
    constexpr int MaxRecordBytes = 1024;
    constexpr int RecordMarker = 0xff;
    constexpr quint8 DockWidgetsMarker = 0xfd;
    constexpr quint8 ToolbarsMarker = 0xfc;
    constexpr qint32 Sides = 4;
    constexpr qint32 Corners = 4;
    if (record.size() > MaxRecordBytes) {
        return false;
    }
    QDataStream in(record);
    in.setVersion(QDataStream::Qt_5_0);
    qint32 marker = 0;
    qint32 version = 0;
    quint8 docks = 0;
    qint32 dockAreas = -1;
    QSize central;
    in >> marker >> version >> docks >> dockAreas >> central;
    for (qint32 corner = 0, area = 0; corner < Corners; ++corner) {
        in >> area;
    }
    quint8 toolbars = 0;
    qint32 lines = 0;
    qint32 side = -1;
    qint32 items = 0;
    QString name;
    in >> toolbars >> lines >> side >> items;
    if (in.status() != QDataStream::Ok || marker != RecordMarker ||
        version != ToolbarRecordVersion || docks != DockWidgetsMarker || dockAreas != 0 ||
        toolbars != ToolbarsMarker || lines != 1 || side < 0 || side >= Sides || items != 1) {
        return false;
    }
    quint8 shown = 0;
    qint32 position = 0;
    qint32 size = 0;
    quint32 place = 0;
    quint32 extent = 0;
    in >> name >> shown >> position >> size >> place >> extent;
    return in.status() == QDataStream::Ok && in.atEnd() && name == toolbar;
}

}  // namespace

void Tfrm_Main::RestoreToolbar(const TToolbarState& toolbar) {
    if (!toolbar.Stored) {
        return;
    }
    if (!RestoreToolbarRecord(toolbar)) {
        DockToolbar(toolbar.DockedTo);
    }
    tb_Toolbar->setVisible(config_.ShowToolbar);
}

bool Tfrm_Main::RestoreToolbarRecord(const TToolbarState& toolbar) {
    if (toolbar.State.empty()) {
        return false;
    }
    const QByteArray::FromBase64Result record = QByteArray::fromBase64Encoding(
        QByteArray::fromStdString(toolbar.State), QByteArray::AbortOnBase64DecodingErrors);
    if (!record || !IsToolbarRecord(record.decoded, tb_Toolbar->objectName())) {
        return false;
    }
    const QByteArray built = saveState(ToolbarRecordVersion);
    if (!restoreState(record.decoded, ToolbarRecordVersion)) {
        return false;  // a damaged record changes nothing
    }
    // A record that disagrees with the keys was left behind by a program that wrote only the
    // keys; and a toolbar floating off every screen (a monitor was removed) would be out of
    // reach: both give way to the keys, where a floating toolbar docks at the top.
    if (ToolbarPlace().DockedTo == toolbar.DockedTo &&
        (!tb_Toolbar->isFloating() || ToolbarOnAScreen())) {
        return true;
    }
    restoreState(built, ToolbarRecordVersion);
    return false;
}

void Tfrm_Main::DockToolbar(TDockedTo dock) {
    // Without the window's record, a toolbar that floated comes back docked at the top: Qt gives
    // no way to float it from code.
    static const std::map<TDockedTo, Qt::ToolBarArea> Areas{
        {TDockedTo::Top, Qt::TopToolBarArea},
        {TDockedTo::Bottom, Qt::BottomToolBarArea},
        {TDockedTo::Left, Qt::LeftToolBarArea},
        {TDockedTo::Right, Qt::RightToolBarArea},
        {TDockedTo::Floating, Qt::TopToolBarArea}};
    const Qt::ToolBarArea area = Areas.at(dock);
    if (toolBarArea(tb_Toolbar) != area) {
        addToolBar(area, tb_Toolbar);
    }
}

bool Tfrm_Main::ToolbarOnAScreen() const {
    const QRect place = tb_Toolbar->frameGeometry();
    // Enough of it shows to see it and to take it by its handle.
    const QSize enough(std::min(place.width(), Scaled(32)), std::min(place.height(), Scaled(16)));
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        const QRect seen = place.intersected(screen->availableGeometry());
        return seen.width() >= enough.width() && seen.height() >= enough.height();
    });
}

void Tfrm_Main::ToolbarEvent(const QEvent& event) {
    if (event.type() == QEvent::Show) {
        // After Qt has finished floating it and the window manager has put it on the screen: a
        // window hidden and shown again while the window manager still maps it can stay unmapped.
        QTimer::singleShot(150, this, &Tfrm_Main::GiveFloatingToolbarACaption);
    } else if (event.type() == QEvent::Close) {
        // Closed where it floats (or hidden through its menu): it stays hidden, also in later
        // runs, until Preferences shows it again.
        config_.ShowToolbar = false;
    }
}

void Tfrm_Main::GiveFloatingToolbarACaption() {
    // Qt floats a toolbar without a frame, and while it is dragged past the window manager.
    const Qt::WindowFlags flags = tb_Toolbar->windowFlags();
    if (!tb_Toolbar->isFloating() || !flags.testFlag(Qt::FramelessWindowHint) ||
        flags.testFlag(Qt::X11BypassWindowManagerHint) || tb_Toolbar->isHidden()) {
        return;
    }
    const QRect place = tb_Toolbar->geometry();
    tb_Toolbar->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint);
    tb_Toolbar->setGeometry(place);
    tb_Toolbar->show();
}

TToolbarState Tfrm_Main::ToolbarPlace() const {
    TToolbarState toolbar;
    toolbar.Stored = true;
    toolbar.Visible = config_.ShowToolbar;
    toolbar.State = saveState(ToolbarRecordVersion).toBase64().toStdString();
    if (tb_Toolbar->isFloating()) {
        toolbar.DockedTo = TDockedTo::Floating;
        toolbar.FloatLeft = tb_Toolbar->x();
        toolbar.FloatTop = tb_Toolbar->y();
        return toolbar;
    }
    static const std::map<Qt::ToolBarArea, TDockedTo> Docks{
        {Qt::TopToolBarArea, TDockedTo::Top},
        {Qt::BottomToolBarArea, TDockedTo::Bottom},
        {Qt::LeftToolBarArea, TDockedTo::Left},
        {Qt::RightToolBarArea, TDockedTo::Right}};
    const auto dock = Docks.find(toolBarArea(tb_Toolbar));
    toolbar.DockedTo = dock != Docks.end() ? dock->second : TDockedTo::Top;
    toolbar.DockPos =
        tb_Toolbar->orientation() == Qt::Horizontal ? tb_Toolbar->x() : tb_Toolbar->y();
    return toolbar;
}

}  // namespace quantora
