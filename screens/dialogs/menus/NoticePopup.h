/*
 * A dialog driven by a Notice that it holds by reference, so the row must outlive it. OnDidEnter
 * opens it to presses at the latest.
 */
#pragma once

#include "screens/dialogs/menus/Notices.h"
#include "widgets/Dialog.h"

// Shows one row of the table of notices.
class NoticePopup : public Dialog {
public:
    explicit NoticePopup(const Notice& notice) : notice(notice) {}

    void OnWillEnter(const std::any& param) override;
    void OnDidEnter(const std::any& /*param*/) override { isClickable = true; }

private:
    void BuildLayout() override;
    void OnEscape() override;
    void Choose(const Notice::Choice& choice);

    const Notice& notice;
    Handle<Label> text;
};
