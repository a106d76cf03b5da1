// The fixed labels that several of the help desk's views show.
#pragma once

#include "features/support/support_texts.h"
#include "widgets/model/view_model.h"
#include "widgets/text/common_texts.h"

// Gives QML one shared object for these texts. The properties' READ names are static LocalizedText
// constants, not methods: the generated call support() invokes the constant itself, which yields
// the text. A new label needs both the property and a constant of the same name.
class SupportLabels : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString support READ support NOTIFY changed)
    Q_PROPERTY(QString contact READ contact NOTIFY changed)
    Q_PROPERTY(QString invitation READ invitation NOTIFY changed)
    Q_PROPERTY(QString conversations READ conversations NOTIFY changed)
    Q_PROPERTY(QString dayRule READ dayRule NOTIFY changed)

public:
    static constexpr LocalizedText support = CommonTexts::support;
    static constexpr LocalizedText contact = CommonTexts::contactSupport;
    static constexpr LocalizedText invitation = SupportTexts::invitation;
    static constexpr LocalizedText conversations = SupportTexts::conversations;
    static constexpr LocalizedText dayRule = SupportTexts::dayRule;
};
