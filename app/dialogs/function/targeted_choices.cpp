/*
 * Builds the shared layout of a page that picks a target in a combo box and a row in a list, with
 * the box, list and OK button at fixed places and parented to the page. A key move in the list
 * calls choose unless clickLeavesPage returns true; callers connect the rest.
 */
#include "targeted_choices.h"

#include <QComboBox>
#include <QPushButton>

#include "choice_list.h"
#include "function_pages.h"
#include "ui_text.h"

namespace piano {

TargetedChoices BuildTargetedChoices(QWidget *page, const QStringList &targets, const QStringList &choices,
                                     std::function<bool()> clickLeavesPage,
                                     std::function<void(int row)> choose) {
    auto *targetBox = new QComboBox(page);
    targetBox->addItems(targets);
    PlaceOnSheet(targetBox, 6, 6, 170, 22);
    auto *list = new ChoiceList(page);
    QObject::connect(list, &ChoiceList::movedByKey, list,
                     [leaves = std::move(clickLeavesPage), choose = std::move(choose)](int row) {
                         if (!leaves()) choose(row);
                     });
    list->addItems(choices);
    PlaceOnSheet(list, 6, 32, 170, 234);
    auto *okButton = new QPushButton(UiText::tr("确定"), page);
    PlaceOnSheet(okButton, 100, 272, 75, 25);
    return {targetBox, list, okButton};
}

}  // namespace piano
