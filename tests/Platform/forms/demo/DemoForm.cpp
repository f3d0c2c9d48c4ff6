/*
 * Builds a fixed-size demo window that sets out a wide range of control kinds with sample
 * contents, and runs a countdown clock on it. The constructor creates and places every control.
 * Form_Load fills the lists, colours the verse outline and starts Timer1, after which tick runs
 * once a second. The board picture is drawn once and handed to both picBackground and picClip, so
 * some letter boxes can show the cell of the picture that lies under them.
 */
#include "DemoForm.h"

#include <QPainter>
#include <QRadialGradient>

using namespace forms;

namespace {

// A background picture for the 289-pixel board: a sunrise of rings.
QPixmap boardPicture()
{
    // The 289-pixel side matches picBackground, whose 4335 twips are 289 pixels at 15 twips each.
    // picClip later cuts this same picture into 12 by 12 cells of 24 pixels (289 / 12 rounded
    // down), which leaves the last pixel row and column outside every cell.
    QImage image(289, 289, QImage::Format_RGB32);
    QPainter painter(&image);
    // The centre sits below the middle (y 200 of 289), so the bright core lies in the lower half.
    // Radius 220 falls short of the top corners, about 246 pixels away, so they take the end
    // colour.
    QRadialGradient sun(QPointF(144, 200), 220);
    sun.setColorAt(0, QColor(255, 230, 120));
    sun.setColorAt(0.4, QColor(240, 120, 60));
    sun.setColorAt(1, QColor(40, 40, 120));
    painter.fillRect(image.rect(), sun);
    // A white pen with alpha 90 of 255 lets the gradient show through the rings.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 3));
    // Radii 20, 50, ... 290 give ten rings around the gradient's centre; the outer ones run off
    // the image and are clipped.
    for (int r = 20; r < 300; r += 30)
        painter.drawEllipse(QPointF(144, 200), r, r);
    return QPixmap::fromImage(image);
}

QPixmap clockPicture()
{
    // 163 pixels is the 2445-twip width of picClock at 15 twips per pixel; the 110-pixel height is
    // three pixels more than its 1605 twips.
    QImage image(163, 110, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient night(0, 0, 0, 110);
    night.setColorAt(0, QColor(20, 30, 70));
    night.setColorAt(1, QColor(60, 20, 80));
    painter.fillRect(image.rect(), night);
    return QPixmap::fromImage(image);
}

} // namespace

DemoForm::DemoForm()
{
    setObjectName("frmDemo");
    setCaption("Quorvane Lumenfold");
    setScaleMode(vbPixels);
    setBorderStyle(vbFixedDialog);
    // 10500 twips of width leave room for the right column, which ends at 10425.
    setWidth(10500);
    setHeight(6570);

    // The board.
    auto* pnlGridPanel = new SSPanel(this, "pnlGridPanel");
    // The panel's 4425 twips leave a 45-twip, three-pixel margin on each side of the 4335-twip
    // picture box placed at 45, 45 inside it.
    pnlGridPanel->place(75, 75, 4425, 4425);
    pnlGridPanel->setCaption("Search Panel");
    picBackground = new PictureBox(pnlGridPanel, "picBackground");
    picBackground->place(45, 45, 4335, 4335);
    picBackground->setBorderStyle(0);
    picBackground->setScaleMode(vbPixels);
    picBackground->setFontName("MS Serif");
    picBackground->setFontSize(8.25);
    // picClip takes its picture through Picture() two lines below, so this call must come first.
    picBackground->setPicture(boardPicture());
    picClip = new PictureClip(this, "picClip");
    picClip->setPicture(picBackground->Picture());
    // Rows and Cols are set after the picture. With 12 of each the 289-pixel picture yields
    // 24-pixel cells, the same 360-twip step as the letter boxes below.
    picClip->setRows(12);
    picClip->setCols(12);
    // The string is exactly 100 characters, one for each box, read in box order.
    const QString letters = "MAYTHISGAMEBRINGPRAISEANDGLORYTOGODJOHNTHREESIXTEENFORGODSOLOVEDTHEWORLDTHATHEGAVEHISONLYSONAMENXYZQ";
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            // n numbers the boxes 1 to 100 row by row: x 3, y 2 gives 13.
            const int n = (y - 1) * 10 + x;
            // The ControlArray keeps each box under its index n, which cmdBox(n) looks up below.
            // The boxes are children of picBackground, so their places count from its corner.
            auto* box = cmdBox.add(new SSCommand(picBackground, "cmdBox", n));
            // Boxes step 360 twips (24 pixels, one clip cell) but are 375 wide, so neighbours
            // overlap by 15 twips, one pixel. Box 1 starts at 360 and box 10 ends at 3975, inside
            // the 4335-twip picture.
            box->place(360 + 360 * (x - 1), 360 + 360 * (y - 1), 375, 375);
            box->setFontName("Times New Roman");
            box->setFontSize(11);
            box->setFontBold(true);
            // mid(n - 1, 1) takes the single character at zero-based position n - 1, so box 1 gets
            // the first character and box 100 the last.
            box->setCaption(letters.mid(n - 1, 1));
        }
    // A traced word, and a corner out of the design showing its picture cells.
    for (int n : {23, 34, 45, 46}) {
        cmdBox(n)->setForeColor(vbBlue);
        cmdBox(n)->setFont3D(ssRaisedHeavy);
    }
    for (int n : {1, 2, 11, 91, 100}) {
        // Recovers the 1-based column x and row y from n: n = 11 gives x 1, y 2.
        int x = (n - 1) % 10 + 1, y = (n - 1) / 10 + 1;
        cmdBox(n)->setCaption(" ");
        // Box (x, y) sits at pixel 24x, 24y on the board, the top-left of clip cell row y, column
        // x. Cells count from 0 row by row, so that cell is 12 * y + x. For example, box 11 takes
        // cell 25, covering pixels 24 to 47 across and 48 to 71 down, exactly the board beneath
        // it. The caption was blanked first so only the picture shows.
        cmdBox(n)->setPicture(picClip->GraphicCell(12 * y + x));
    }
    // Box 100 still received its picture above but is then hidden, leaving the board visible
    // through the gap.
    cmdBox(100)->setVisible(false);
    auto* pnlMessage = new SSPanel(picBackground, "pnlMessage");
    pnlMessage->setCaption("Invalid Word");
    pnlMessage->setBevelOuter(ssInsetBevel);
    pnlMessage->setForeColor(vbRed);
    // The caption's TextWidth plus 14, rounded to a whole number; the next line treats it as
    // pixels.
    const double width = qRound(TextWidth("Invalid Word") + 14);
    // Centres the panel on pixel column 145 of the board and turns pixels into twips by
    // multiplying by 15. A width of 84 gives left (145 - 42) * 15 = 1545 and a width of 1260
    // twips.
    pnlMessage->place((145 - int(width) / 2) * 15, 15, width * 15, 315);

    // Found words, the verse outline and progress.
    lstWordsFound = new ListBox(this, "lstWordsFound");
    lstWordsFound->place(120, 4650, 4335, 1815);
    // Sorted is set before Form_Load adds the words, so they are listed in order whatever order
    // they come in.
    lstWordsFound->setSorted(true);
    lstWordsFound->setColumns(4);
    lstWordsFound->setForeColor(vbBlue);
    lstWordsFound->setBackColor(vbButtonFace);
    lstWordsFound->setToolTipText("Words Found");

    // Pages 0 to 2 are filled through page(i). A control's place on a page counts from the tab
    // control's corner, not from below the tabs.
    auto* tabMode = new SSTab(this, "tabMode");
    tabMode->place(4680, 120, 2535, 3120);
    tabMode->SetTabCaption(0, "Play");
    tabMode->SetTabCaption(1, "Edit");
    tabMode->SetTabCaption(2, "Help");
    auto* pnlGameName = new SSPanel(tabMode->page(0), "pnlGameName");
    pnlGameName->place(120, 480, 2295, 375);
    pnlGameName->setBevelOuter(ssInsetBevel);
    pnlGameName->setFontName("Times New Roman");
    pnlGameName->setFontSize(12);
    pnlGameName->setFontBold(true);
    pnlGameName->setCaption("Custom");
    cboBibleVersion = new ComboBox(tabMode->page(0), "cboBibleVersion");
    cboBibleVersion->place(120, 960, 2295, 315);
    auto* frame = new SSFrame(tabMode->page(0), "fraGameOptions");
    frame->place(120, 1380, 2295, 1095);
    frame->setCaption("Game Options");
    auto* cmdSelectBooks = new SSCommand(frame, "cmdSelectBooks");
    cmdSelectBooks->place(120, 240, 2055, 330);
    cmdSelectBooks->setCaption("Select Bible Books");
    // Both option buttons share the name optSequence, with indexes 1 and 2, and sit in the same
    // frame; the first starts chosen.
    auto* optSequence1 = new SSOption(frame, "optSequence", 1);
    optSequence1->place(60, 640, 1080, 255);
    optSequence1->setCaption("In order");
    optSequence1->setValue(true);
    auto* optSequence2 = new SSOption(frame, "optSequence", 2);
    optSequence2->place(1140, 640, 1120, 255);
    optSequence2->setCaption("At random");
    // A dark line and a light one 15 twips (one pixel) lower make an etched groove above the
    // Search and Memorize buttons at 2700.
    auto* grooveDark = new Line(tabMode->page(0), "linGroove", 1);
    grooveDark->place(120, 2640, 2415, 2640);
    grooveDark->setBorderColor(vbButtonShadow);
    auto* grooveLight = new Line(tabMode->page(0), "linGroove", 2);
    grooveLight->place(120, 2655, 2415, 2655);
    grooveLight->setBorderColor(vb3DHighlight);
    auto* cmdStart = new SSCommand(tabMode->page(0), "cmdStart");
    cmdStart->place(120, 2700, 1095, 330);
    cmdStart->setCaption("&Search");
    auto* cmdMemorize = new SSCommand(tabMode->page(0), "cmdMemorize");
    cmdMemorize->place(1320, 2700, 1095, 330);
    cmdMemorize->setCaption("Memorize");
    // This check box is on page 1, so it shows only while that tab is chosen.
    auto* chkShowVerse = new SSCheck(tabMode->page(1), "chkShowVerse");
    chkShowVerse->place(240, 600, 1800, 255);
    chkShowVerse->setCaption("Show Verse");

    // The clock: a picture with a flashing shape and a transparent label.
    auto* pnlTimer = new SSPanel(this, "pnlTimer");
    pnlTimer->place(4680, 3300, 2535, 1695);
    pnlTimer->setBevelOuter(ssInsetBevel);
    // picClock fills the panel except for a 45-twip border. Every part of the clock is its child,
    // drawn over clockPicture.
    auto* picClock = new PictureBox(pnlTimer, "picClock");
    picClock->place(45, 45, 2445, 1605);
    picClock->setBorderStyle(0);
    picClock->setPicture(clockPicture());
    // shpFlash covers the whole clock with solid red, but DrawMode vbNop keeps it from painting
    // until tick switches the mode.
    shpFlash = new Shape(picClock, "shpFlash");
    shpFlash->place(0, 0, 2445, 1605);
    shpFlash->setFillStyle(vbFSSolid);
    shpFlash->setBorderStyle(vbTransparent);
    shpFlash->setFillColor(vbRed);
    shpFlash->setDrawMode(vbNop);
    // The transparent back lets the clock picture show around the digits.
    lblTime = new Label(picClock, "lblTime");
    lblTime->place(0, 120, 2445, 600);
    lblTime->setBackStyle(vbBackTransparent);
    lblTime->setAlignment(vbCenter);
    lblTime->setForeColor(vbRed);
    lblTime->setFontName("Times New Roman");
    lblTime->setFontSize(24);
    lblTime->setFontBold(true);
    lblTime->setToolTipText("Remaining Game Time");
    auto* lblScoreCaption = new Label(picClock, "lblScoreCaption");
    lblScoreCaption->place(240, 900, 1000, 255);
    lblScoreCaption->setBackStyle(vbBackTransparent);
    lblScoreCaption->setForeColor(vbWhite);
    lblScoreCaption->setCaption("Score");
    auto* lblScore = new Label(picClock, "lblScore");
    lblScore->place(1320, 900, 900, 255);
    lblScore->setBackStyle(vbBackTransparent);
    lblScore->setForeColor(vbWhite);
    lblScore->setAlignment(vbRightJustify);
    lblScore->setCaption("128");
    auto* cmdBonus = new SSCommand(picClock, "cmdBonus");
    cmdBonus->place(360, 1200, 1725, 330);
    cmdBonus->setCaption("Use Bonus");
    cmdBonus->setButtonStyle(ssActiveButton);
    // Created stopped at 250 ms; Form_Load sets the one-second interval and starts it only after
    // the handler is connected.
    Timer1 = new Timer(this, "Timer1");
    Timer1->setInterval(250);
    Timer1->setEnabled(false);

    auto* SSFrame2 = new SSFrame(this, "SSFrame2");
    SSFrame2->place(4680, 5070, 2535, 735);
    SSFrame2->setCaption("Enter word");
    auto* txtWord = new TextBox(SSFrame2, "txtWord");
    txtWord->place(120, 270, 2295, 345);
    txtWord->setForeColor(RGB(128, 0, 0));
    txtWord->setText("GOD");
    // This panel floods 62 percent from the left; pnlProgress below floods 45 percent upward in
    // green, without printing the number.
    pnlWordsFound = new SSPanel(this, "pnlWordsFound");
    pnlWordsFound->place(4680, 5880, 1695, 300);
    pnlWordsFound->setBevelOuter(ssInsetBevel);
    pnlWordsFound->setFloodType(ssLeftToRight);
    pnlWordsFound->setFloodPercent(62);
    pnlProgress = new SSPanel(this, "pnlProgress");
    pnlProgress->place(7260, 120, 255, 4335);
    pnlProgress->setBevelOuter(ssInsetBevel);
    pnlProgress->setFloodType(ssBottomToTop);
    pnlProgress->setFloodShowPct(false);
    pnlProgress->setFloodColor(RGB(0, 160, 0));
    pnlProgress->setFloodPercent(45);
    auto* cmdExit = new SSCommand(this, "cmdExit");
    cmdExit->place(6480, 5880, 735, 330);
    cmdExit->setCaption("Exit");

    // The right column: verse outline, categories, time bar, an image.
    auto* pnlSkeleton = new SSPanel(this, "pnlSkeleton");
    pnlSkeleton->place(7620, 75, 2805, 1500);
    pnlSkeleton->setAlignment(ssCenterTop);
    pnlSkeleton->setCaption("Genesis 1:1");
    txtSkeleton = new RichTextBox(pnlSkeleton, "txtSkeleton");
    txtSkeleton->place(90, 300, 2625, 1110);
    txtSkeleton->setFontName("Times New Roman");
    txtSkeleton->setFontSize(12);
    // Locked so the outline cannot be typed into; Form_Load fills and colours it from code.
    txtSkeleton->setLocked(true);
    lstCategory = new ListBox(this, "lstCategory");
    // List style and Sorted are both set before Form_Load adds entries, giving a sorted list with
    // a check box on each entry.
    lstCategory->setListStyle(vbListBoxCheckbox);
    lstCategory->setSorted(true);
    lstCategory->place(7620, 1680, 2805, 1335);
    scTime = new HScrollBar(this, "scTime");
    scTime->place(8160, 3120, 2265, 315);
    // txtTime sits left of scTime on the same row; Form_Load gives the bar 180 and this box 03:00
    // together.
    txtTime = new TextBox(this, "txtTime");
    txtTime->place(7620, 3120, 495, 315);
    txtTime->setLocked(true);
    txtTime->setAlignment(vbCenter);
    auto* vscDemo = new VScrollBar(this, "vscDemo");
    // The bar's right edge, 10170 + 255 = 10425, lines up with the right edge of the column above,
    // 7620 + 2805.
    vscDemo->place(10170, 3540, 255, 1455);
    auto* Image1 = new Image(this, "Image1");
    Image1->setStretch(true);
    Image1->place(7620, 3540, 2490, 1455);
    Image1->setPicture(boardPicture());
    // lblVerse, from 3900 to 4600, lies over the middle of Image1 (3540 to 4995), and its
    // transparent back lets the board picture show.
    auto* lblVerse = new Label(this, "lblVerse");
    lblVerse->place(7620, 3900, 2490, 700);
    lblVerse->setBackStyle(vbBackTransparent);
    lblVerse->setAlignment(vbCenter);
    lblVerse->setForeColor(RGB(255, 0, 255));
    lblVerse->setFontName("Times New Roman");
    lblVerse->setFontSize(12);
    lblVerse->setFontBold(true);
    // The CR LF pair breaks the caption into two centred lines.
    lblVerse->setCaption("Thy word is a lamp\r\nunto my feet");
    // shpHighLight and lblNewScore share left and width. The label starts 15 twips lower and both
    // end at 5325, so the green band, drawn in NotXorPen mode, lies over the whole row of text.
    auto* shpHighLight = new Shape(this, "shpHighLight");
    shpHighLight->place(7620, 5070, 2805, 255);
    shpHighLight->setFillStyle(vbFSSolid);
    shpHighLight->setFillColor(RGB(0, 255, 0));
    shpHighLight->setBorderStyle(vbTransparent);
    shpHighLight->setDrawMode(vbNotXorPen);
    auto* lblNewScore = new Label(this, "lblNewScore");
    lblNewScore->place(7620, 5085, 2805, 240);
    lblNewScore->setBackStyle(vbBackTransparent);
    lblNewScore->setCaption("  1.   Ruth          512     03:00");
    auto* lblBorder = new Label(this, "lblBorder");
    lblBorder->place(7620, 5400, 2805, 330);
    lblBorder->setBorderStyle(1);
    lblBorder->setAlignment(vbCenter);
    lblBorder->setCaption("A label with a border");
    auto* linTOK = new Line(this, "linTOK");
    // Both y values are 5880, so the line is horizontal; its x values run from 7620 to 10425, the
    // column's two edges.
    linTOK->place(7620, 5880, 10425, 5880);
    linTOK->setBorderWidth(2);
    linTOK->setBorderColor(vbBlue);
    linTOK->setDrawMode(vbMergePen);
    // CommonDialog1 is created, but nothing in this form opens it.
    CommonDialog1 = new CommonDialog(this, "CommonDialog1");
}

void DemoForm::Form_Load()
{
    // lstWordsFound is sorted, so these words appear alphabetically whatever order they are given
    // in.
    for (const char* word : {"god", "love", "world", "gave", "son", "only", "praise", "glory", "john", "three", "amen",
                             "that", "his", "the", "bring", "game"})
        lstWordsFound->AddItem(word);
    for (const char* category : {"Salvation", "Faith", "Prayer", "Comfort", "Hope"})
        lstCategory->AddItem(category);
    // Indexes count in sorted order after all five are added: Comfort, Faith, Hope, Prayer,
    // Salvation. So 1 checks Faith and 4 checks Salvation.
    lstCategory->SetSelected(1, true);
    lstCategory->SetSelected(4, true);
    cboBibleVersion->AddItem("King James Version");
    cboBibleVersion->AddItem("World English Bible");
    // The combo is not sorted, so index 0 selects the first version added.
    cboBibleVersion->setListIndex(0);
    // The bar runs from 10 to 3599 seconds; 180 is three minutes, the 03:00 put in txtTime.
    scTime->setMin(10);
    scTime->setMax(3599);
    scTime->setValue(180);
    txtTime->setText("03:00");

    // The outline: found words printed, the bonus word green, one left out in dark blue.
    txtSkeleton->setText("");
    txtSkeleton->setSelColor(vbBlack);
    const QString outline = "In the --------- God created --- heaven and --- -----.";
    txtSkeleton->setText(outline);
    // "In the " is seven characters, so 7 to 15 is the first run of nine dashes, coloured green.
    txtSkeleton->setSelStart(7);
    txtSkeleton->setSelLength(9);
    txtSkeleton->setSelColor(RGB(0, 255, 0));
    // "--- -----" occurs only near the end, after "and ", at position 44; its first three dashes
    // turn dark blue.
    txtSkeleton->setSelStart(int(outline.indexOf("--- -----")));
    txtSkeleton->setSelLength(3);
    txtSkeleton->setSelColor(RGB(0, 0, 192));
    // A zero-length selection leaves no text highlighted.
    txtSkeleton->setSelLength(0);

    // Connected first so later Tick signals run tick. The direct call fills lblTime at once
    // instead of a second later.
    connect(Timer1, &Timer::Tick, this, &DemoForm::tick);
    tick();
    // The interval moves from the constructor's 250 to one second before the timer starts.
    Timer1->setInterval(1000);
    Timer1->setEnabled(true);
}

// The last seconds flash the clock: mode 5 turns the picture red, 11 draws nothing.
void DemoForm::tick()
{
    // Counts down from 12, so the first call shows 11; after 0, the next call wraps back to 12.
    mSecondsLeft = mSecondsLeft > 0 ? mSecondsLeft - 1 : 12;
    // Pads to two digits: 7 shows as 00:07.
    lblTime->setCaption(QStringLiteral("00:%1").arg(mSecondsLeft, 2, 10, QLatin1Char('0')));
    // From 10 down, the mode alternates each call. Even counts 10, 8, ... 0 paint red and odd ones
    // draw nothing, while 12 and 11 always stay vbNop.
    shpFlash->setDrawMode(mSecondsLeft <= 10 && shpFlash->DrawMode() != vbMaskPenNot ? vbMaskPenNot : vbNop);
}
