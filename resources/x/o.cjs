/* Cardpress skin: a Qt style sheet applied to the main window when this file is present.
   Soft blue-grey window, white cards for the frames, one accent for "Start Converting".
   The check marks (:/skin/...) are built into the program. */

QWidget#Form1 {
    background: #e9eef5;
}

QGroupBox {
    background: #fbfcfe;
    border: 1px solid #c5cfdd;
    border-radius: 6px;
    margin-top: 7px;
}

QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 10px;
    padding: 0 4px;
    color: #2b4a78;
}

QGroupBox#Frame6 {
    background: #f2f5fa;
    border-color: #d6dde8;
    margin-top: 0;
}

QRadioButton, QCheckBox {
    background: transparent;
    color: #1f2d40;
    spacing: 6px;
}

QRadioButton:disabled, QCheckBox:disabled {
    color: #9aa6b7;
}

QRadioButton::indicator, QCheckBox::indicator {
    width: 12px;
    height: 12px;
    background: #ffffff;
    border: 1px solid #7f93ae;
}

QRadioButton::indicator {
    border-radius: 7px;
}

QCheckBox::indicator {
    border-radius: 3px;
}

QRadioButton::indicator:hover, QCheckBox::indicator:hover {
    border-color: #3f72bd;
}

QRadioButton::indicator:checked {
    background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
                                stop: 0 #2c6ec9, stop: 0.42 #2c6ec9, stop: 0.52 #ffffff,
                                stop: 1 #ffffff);
}

QCheckBox::indicator:checked {
    background: #2c6ec9;
    border-color: #2459a5;
    image: url(:/skin/check.png);
}

QCheckBox::indicator:indeterminate {
    image: url(:/skin/check-partial.png);
}

QRadioButton::indicator:disabled, QCheckBox::indicator:disabled {
    background: #eef1f5;
    border-color: #c3ccd9;
}

QCheckBox::indicator:checked:disabled {
    image: url(:/skin/check-disabled.png);
}

QPushButton {
    color: #1d3557;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffffff, stop: 1 #e2e8f1);
    border: 1px solid #9eb0c9;
    border-radius: 4px;
    padding: 0 6px;
}

QPushButton:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f4f8ff, stop: 1 #d6e4f8);
    border-color: #5b8bd0;
}

QPushButton:pressed {
    background: #c7d9f2;
    border-color: #3f72bd;
}

QPushButton:disabled {
    color: #a0abbb;
    background: #eef1f5;
    border-color: #d0d7e2;
}

QPushButton#PushButton2 {
    color: #ffffff;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #4a8ee0, stop: 1 #2763b8);
    border: 1px solid #1f4f94;
}

QPushButton#PushButton2:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #5b9cec, stop: 1 #2e6fc8);
}

QPushButton#PushButton2:pressed {
    background: #215595;
}

QDialog QPushButton {
    min-width: 72px;
    min-height: 24px;
}

QTreeWidget#ListView1 {
    background: #ffffff;
    alternate-background-color: #f4f7fb;
    border: 1px solid #a9b7cb;
    border-radius: 4px;
    selection-background-color: #2c6ec9;
    selection-color: #ffffff;
}

QHeaderView::section {
    background: #e3e9f2;
    color: #2b4a78;
    border: none;
    border-right: 1px solid #c5cfdd;
    border-bottom: 1px solid #c5cfdd;
    padding: 3px 4px;
}

QLineEdit {
    background: #ffffff;
    border: 1px solid #9eb0c9;
    border-radius: 3px;
    padding: 0 4px;
    selection-background-color: #2c6ec9;
}

QLineEdit:focus {
    border-color: #3f72bd;
}

QLineEdit:disabled {
    background: #eef1f5;
    color: #8d99ab;
    border-color: #d0d7e2;
}

QProgressBar {
    background: #ffffff;
    border: 1px solid #9eb0c9;
    border-radius: 4px;
    color: #1d3557;
    text-align: center;
}

QProgressBar::chunk {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #8fc0f5, stop: 1 #4f8fdc);
    border-radius: 3px;
}

QToolTip {
    background: #fffdf0;
    color: #1f2d40;
    border: 1px solid #c9b96a;
    padding: 3px;
}
