/*
 * Runs the demo window centred on the screen, clamped at the top-left corner, until its last form
 * unloads.
 */
#include <QApplication>

#include "DemoForm.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    DemoForm form;
    form.setLeft(qMax(0.0, (forms::Screen::Width() - form.Width()) / 2));
    form.setTop(qMax(0.0, (forms::Screen::Height() - form.Height()) / 2));
    forms::Form::setQuitOnLastUnload(true);
    form.Show();
    return app.exec();
}
