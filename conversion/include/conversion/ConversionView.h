#pragma once

#include <string>

namespace cardpress {

namespace conversion {

// What the conversion routines read from the main window, at the moment they need it.
class ConversionView {
public:
    virtual ~ConversionView() = default;

    // The four filter boxes (E-mails, Phone Numbers, Names, Addresses): true when ticked.
    virtual bool emailsChecked() const = 0;
    virtual bool phonesChecked() const = 0;
    virtual bool namesChecked() const = 0;
    virtual bool addressesChecked() const = 0;

    // "Save results to this folder:" and "Save results in folder of original file".
    virtual bool saveToFolderSelected() const = 0;
    virtual bool saveBesideOriginalSelected() const = 0;
    // The folder typed beside "Save results to this folder:", as typed.
    virtual std::string folderText() const = 0;

    // The file list, rows numbered from 1.
    virtual int rowCount() const = 0;
    virtual std::string rowText(int row) const = 0;

    // The file at hand: row `row` of the `rowCount` rows listed now (rows added during a run
    // count, so the share they show may fall). The window shows it as its bar's share.
    virtual void showFileProgress(int row, int rowCount) = 0;
    // No file at hand any more: the run has ended.
    virtual void clearProgress() = 0;

    // The printer's file for a page is at its path, as the wait after printing found it; it
    // may be one an earlier run left there. The window has no use for it.
    virtual void pdfAppeared(const std::string& /*pdfPath*/) {}
    // One line about the run that is no error (a file of the user's kept, the PDF written
    // under another name): the window shows it in its progress text, the batch on its error
    // stream, and neither counts it as a failure.
    virtual void tellAside(const std::string& /*line*/) {}
};

} // namespace conversion

} // namespace cardpress
