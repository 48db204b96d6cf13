#pragma once

// The application's style for a menu whose disabled items a keyboard user must be able to reach:
// the arrow keys stop on them too, so that a screen reader names them as unavailable. They still
// do nothing when chosen, and they look as before until the user moves onto one.

#include <QProxyStyle>

class ReachableMenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr, QStyleHintReturn *returnData = nullptr) const override;
};
