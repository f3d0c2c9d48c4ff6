/*
 * Builds the About box in code, control by control, and fills it when it loads. The constructor
 * places two panels with bold headings, etched rules, rows of name and version labels with three
 * rows hidden, a contact block, an Exit button drawn with a check mark, the distribution note and
 * the program picture. Form_Load writes the caller's name and version, which the header's setters
 * stored beforehand. It then asks a server-information object for the library's own name and
 * version and for the contact data, one label at a time. The Exit button unloads the window.
 */
#include "frmAbout.h"

#include "WindowSupport.h"
#include "clsServerInfo.h"

#include <QPainter>
#include <QPainterPath>

using namespace forms;

namespace Utilities {

namespace {

// Creates a label owned by container with the given object name and box. Caption and tooltip
// default to empty strings.
Label* makeLabel(QWidget* container, const char* name, double left, double top, double width, double height,
                 const QString& caption = QString(), const QString& tip = QString())
{
    auto* label = new Label(container, QLatin1String(name));
    label->place(left, top, width, height);
    label->setCaption(caption);
    label->setToolTipText(tip);
    return label;
}

// A line is placed by its two end points rather than by a box.
Line* makeLine(QWidget* container, const char* name, double x1, double y1, double x2, double y2, int color)
{
    auto* line = new Line(container, QLatin1String(name));
    line->place(x1, y1, x2, y2);
    line->setBorderColor(color);
    return line;
}

// The face of the Exit button, which has no caption: a check mark.
QPixmap exitFace()
{
    // The pixmap starts fully transparent, so only the stroke shows on the button face.
    QPixmap face(18, 14);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath mark;
    mark.moveTo(2, 7.5);
    mark.lineTo(6.5, 12);
    mark.lineTo(16, 2);
    // An antialiased 3-pixel pen with round caps and joins softens the ends and the bend of the
    // two strokes.
    painter.setPen(QPen(QColor(0, 110, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
    return face;
}

const QString kDistribution = QStringLiteral(
    "This program may be copied and given away freely, but only whole, together with all of its files. "
    "It may not be sold, or made part of anything that is sold, without the written permission of Quorvane.");

} // namespace

frmAbout::frmAbout()
{
    setObjectName(QStringLiteral("frmAbout"));
    setBorderStyle(vbFixedSingle);
    setScaleMode(vbPixels);
    setBackColor(0xFF8080); // &H00FF8080&, light blue
    setWidth(5580);
    setHeight(5100);
    // The same picture serves as the window icon and, further down, as imgIcon's picture.
    const QPixmap icon = libraryPicture(QStringLiteral("Wordglen.png"));
    setIcon(icon);

    pnlInfo = new SSPanel(this, QStringLiteral("pnlInfo"));
    pnlInfo->place(30, 30, 5535, 5055);

    Label2 = makeLabel(pnlInfo, "Label2", 1560, 135, 1095, 240, QStringLiteral("Program"));
    Label1 = makeLabel(pnlInfo, "Label1", 2880, 135, 1095, 240, QStringLiteral("Version"));
    for (Label* heading : {Label2, Label1}) heading->setFontBold(true);
    // Etched rules: under the headings, and between the two columns.
    Line18 = makeLine(pnlInfo, "Line18", 1425, 375, 4115, 375, vb3DHighlight);
    // Each shadow line lies 15 units from its highlight partner (375 and 390 across, 2760 and 2775
    // down), so the pair reads as a groove.
    Line17 = makeLine(pnlInfo, "Line17", 1425, 390, 4115, 390, vbButtonShadow);
    Line3 = makeLine(pnlInfo, "Line3", 2760, 120, 2760, 910, vb3DHighlight);
    Line4 = makeLine(pnlInfo, "Line4", 2775, 120, 2775, 910, vbButtonShadow);

    const QString serverTip = QStringLiteral("Support File Required By Game");
    const QString serverVersionTip = QStringLiteral("Utility Version Number");
    // Rows step down 240 units from 480 to 1440, and each version label sits 15 units lower than
    // the name beside it.
    lblProgramName = makeLabel(pnlInfo, "lblProgramName", 1560, 480, 1095, 255, QString(),
                               QStringLiteral("File Name For This Program"));
    lblProgramVersion = makeLabel(pnlInfo, "lblProgramVersion", 2880, 495, 1095, 255, QString(),
                                  QStringLiteral("Game Version Number"));
    lblServerName = makeLabel(pnlInfo, "lblServerName", 1560, 720, 1095, 255, QString(), serverTip);
    lblServerVersion = makeLabel(pnlInfo, "lblServerVersion", 2880, 735, 1095, 255, QString(), serverVersionTip);
    lblProg3 = makeLabel(pnlInfo, "lblProg3", 1560, 960, 1095, 255, QString(), serverTip);
    lblVersion3 = makeLabel(pnlInfo, "lblVersion3", 2880, 975, 1095, 255, QString(), serverVersionTip);
    lblProg4 = makeLabel(pnlInfo, "lblProg4", 1560, 1200, 1095, 255, QString(), serverTip);
    lblVersion4 = makeLabel(pnlInfo, "lblVersion4", 2880, 1215, 1095, 255, QString(), serverVersionTip);
    lblProg5 = makeLabel(pnlInfo, "lblProg5", 1560, 1440, 1095, 255, QString(), serverTip);
    lblVersion5 = makeLabel(pnlInfo, "lblVersion5", 2880, 1455, 1095, 255, QString(), serverVersionTip);
    // The three spare rows stay hidden; nothing in this window shows them.
    for (Label* spare : {lblProg3, lblVersion3, lblProg4, lblVersion4, lblProg5, lblVersion5})
        spare->setVisible(false);

    pnlGeographic = new SSPanel(pnlInfo, QStringLiteral("pnlGeographic"));
    pnlGeographic->place(240, 1425, 5085, 2100);
    pnlGeographic->setBevelOuter(ssInsetBevel);
    Label3 = makeLabel(pnlGeographic, "Label3", 120, 40, 1215, 255, QStringLiteral("Address:"));
    lblAddress = makeLabel(pnlGeographic, "lblAddress", 360, 360, 1935, 855, QString(),
                           QStringLiteral("Quorvane Address"));
    const QString phoneTip = QStringLiteral("Automatic Voice/Fax Detection");
    Label5 = makeLabel(pnlGeographic, "Label5", 2520, 360, 960, 255, QStringLiteral("Phone/Fax:"), phoneTip);
    lblPhone = makeLabel(pnlGeographic, "lblPhone", 3480, 360, 1575, 255, QString(), phoneTip);
    const QString webTip = QStringLiteral("Provides Information and Program Updates");
    Label8 = makeLabel(pnlGeographic, "Label8", 2520, 600, 1215, 255, QStringLiteral("WebSite:"), webTip);
    lblWebSite = makeLabel(pnlGeographic, "lblWebSite", 2760, 840, 2295, 375, QString(), webTip);
    const QString mailTip = QStringLiteral("Quorvane Email Address");
    Label4 = makeLabel(pnlGeographic, "Label4", 120, 1320, 1500, 255, QStringLiteral("Email Address:"), mailTip);
    lblEMail = makeLabel(pnlGeographic, "lblEMail", 360, 1680, 3375, 375, QString(), mailTip);
    for (Label* caption : {Label3, Label5, Label8, Label4}) caption->setFontBold(true);
    // The Exit button has no caption; exitFace supplies its picture, and its Click leads to
    // cmdExit_Click.
    cmdExit = new SSCommand(pnlGeographic, QStringLiteral("cmdExit"));
    cmdExit->place(4320, 1560, 615, 375);
    cmdExit->setToolTipText(QStringLiteral("Close This Window"));
    cmdExit->setPicture(exitFace());
    connect(cmdExit, &SSCommand::Click, this, &frmAbout::cmdExit_Click);

    lblDistribute = makeLabel(pnlInfo, "lblDistribute", 360, 3600, 4815, 975, kDistribution,
                              QStringLiteral("Smile, Jesus Loves You!"));
    lblDistribute->setAlignment(vbCenter);

    // The program's picture in the corner beside the versions.
    imgIcon = new Image(pnlInfo, QStringLiteral("imgIcon"));
    imgIcon->setStretch(true);
    imgIcon->place(240, 165, 960, 960);
    imgIcon->setPicture(icon);
}

// Gives VersionLong's value of 100 in the text form that windowVersionText makes.
QString frmAbout::VersionStr() const { return windowVersionText(VersionLong()); }

void frmAbout::Form_Load()
{
    // The caption and the two program labels use whatever setProgramName and setProgramVersion
    // stored. If they were never called, both are empty and the caption reads just "About ".
    setCaption(QStringLiteral("About ") + mProgramName);
    lblProgramName->setCaption(mProgramName);
    lblProgramVersion->setCaption(mProgramVersion);
    // A server value that cannot be read leaves its label as designed.
    const auto show = [&](Label* label, Status (_clsServerInfo::*member)(QString*)) {
        rt::resumeNext([&] {
            // The server-information object is created on the first call and kept for the later
            // labels. While none has been kept, each call tries to create one again.
            if (!mServerInfo) mServerInfo = com::Ptr<_clsServerInfo>::attach(new clsServerInfo);
            QString value;
            // The getter is called through the member pointer, and setCaption is reached only
            // after com::check accepts the returned status.
            com::check((mServerInfo.get()->*member)(&value));
            label->setCaption(value);
        });
    };
    show(lblServerName, &_clsServerInfo::get_ServerName);
    show(lblServerVersion, &_clsServerInfo::get_ServerVersionStr);
    show(lblAddress, &_clsServerInfo::get_Address);
    show(lblPhone, &_clsServerInfo::get_Phone);
    show(lblEMail, &_clsServerInfo::get_Email);
    show(lblWebSite, &_clsServerInfo::get_WebSite);
    centreOnScreen();
}

void frmAbout::Form_QueryUnload(int& Cancel, int UnloadMode) { closeBoxActsAsExit(Cancel, UnloadMode, cmdExit); }

void frmAbout::cmdExit_Click() { Unload(); }

} // namespace Utilities
