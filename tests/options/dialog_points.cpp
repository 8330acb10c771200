#include "dialog_points.h"

#include <memory>

#include "options/page_editor.h"

namespace {

std::unique_ptr<HostBlock> blockFor(ScreenSize screen) {
    auto hb = std::make_unique<HostBlock>();
    *hb = HostBlock{};
    hb->screenMaxX = uint16_t(screen.width - 1);
    hb->screenMaxY = uint16_t(screen.height - 1);
    hb->charWidth = 8;
    hb->charHeight = 16;
    hb->lineSpacing = 2;
    hb->bottomBandHeight = 18;
    hb->rightBandWidth = 18;
    return hb;
}

std::string click(FormPoint p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

}  // namespace

DialogBox dialogBoxOn(ScreenSize screen, OptionDialogId dialog) {
    auto hb = blockFor(screen);
    return formBoxOf(hb.get(), optionDialogLayout(dialog));
}

std::string clickItem(ScreenSize screen, OptionDialogId dialog, int control, int item) {
    auto hb = blockFor(screen);
    const FormLayout& l = optionDialogLayout(dialog);
    return click(formItemPoint(hb.get(), formBoxOf(hb.get(), l), l.controls[control], item));
}

std::string clickControl(ScreenSize screen, OptionDialogId dialog, int control) {
    auto hb = blockFor(screen);
    const FormLayout& l = optionDialogLayout(dialog);
    FormPoint p = formControlPoint(hb.get(), formBoxOf(hb.get(), l), l.controls[control]);
    return click({p.x + 6, p.y + 8});
}

std::string clickSliderArrow(ScreenSize screen, OptionDialogId dialog, int control, bool up) {
    auto hb = blockFor(screen);
    const FormLayout& l = optionDialogLayout(dialog);
    return click(formSliderArrowPoint(hb.get(), formBoxOf(hb.get(), l), l.controls[control], up));
}

std::string clickButton(ScreenSize screen, OptionDialogId dialog, int button) {
    auto hb = blockFor(screen);
    const FormLayout& l = optionDialogLayout(dialog);
    return click(formButtonPoint(hb.get(), formBoxOf(hb.get(), l), l, button));
}

std::string clickLayoutButton(ScreenSize screen, const FormLayout& layout, int button) {
    auto hb = blockFor(screen);
    return click(formButtonPoint(hb.get(), formBoxOf(hb.get(), layout), layout, button));
}

std::string clickSample(ScreenSize screen, int shownRow, int column) {
    auto hb = blockFor(screen);
    return click(pageEditorSamplePoint(hb.get(), shownRow, column));
}
