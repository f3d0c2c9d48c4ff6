#pragma once
// The 3-D frame: a captioned groove that holds controls, placed in twips.
#include "Control.h"

namespace forms {

class FORMS_EXPORT SSFrame : public Control, public Container {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    SSFrame(QWidget* container, const QString& name, int index = -1);

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mCaption;
};

} // namespace forms
