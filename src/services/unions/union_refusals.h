// The ways in which the server refuses a union action, and what the player is told of each.
#pragma once

#include "core/text/localized_text.h"
#include "services/backend/server_refusal.h"
#include "services/game/entry_texts.h"
#include "services/unions/union_service.h"

// The name field's hint, which is also what the player is told when the name is left empty.
inline constexpr LocalizedText unionNameHintText{
    .fa = "نام اتحاد خود را وارد کنید...",
    .en = "Enter your union name...",
    .ar = "أدخل اسم اتحادك...",
    .tr = "Birlik adını gir...",
};

// Ties the server's refusal to the app's error and the player's text. UnionService searches the
// rows twice: classify takes the first row whose refusal the server error names, and errorMessage
// finds the text by the error. A membershipClosed refusal thus ends as "This union is not
// accepting members". A refusal without a row becomes unknown, and an error without a row gets the
// general failure text, so a new refusal needs a row here as well as its enumerators. The length
// messages spell out 32 and 90, the limits in UnionRules, and have to change with them.
struct UnionRefusal {
    UnionActionError error;
    ServerRefusal refusal;
    LocalizedText message;
};

// The first that an error names is the one that counts.
inline constexpr UnionRefusal unionRefusals[] = {
    {
        .error = UnionActionError::insufficientCoins,
        .refusal = ServerRefusal::insufficient,
        .message = notEnoughCoinsText,
    },
    {
        .error = UnionActionError::nameRequired,
        .refusal = ServerRefusal::nameRequired,
        .message = unionNameHintText,
    },
    {
        .error = UnionActionError::nameTooLong,
        .refusal = ServerRefusal::nameTooLong,
        .message =
            {
                .fa = "نام اتحاد حداکثر ۳۲ کاراکتر باشد",
                .en = "Union name must be at most 32 characters",
                .ar = "يجب ألا يتجاوز اسم الاتحاد 32 حرفاً",
                .tr = "Birlik adı en fazla 32 karakter olmalı",
            },
    },
    {
        .error = UnionActionError::descriptionTooLong,
        .refusal = ServerRefusal::descriptionTooLong,
        .message =
            {
                .fa = "توضیحات حداکثر ۹۰ کاراکتر باشد",
                .en = "Description must be at most 90 characters",
                .ar = "يجب ألا يتجاوز الوصف 90 حرفاً",
                .tr = "Açıklama en fazla 90 karakter olmalı",
            },
    },
    {
        .error = UnionActionError::inappropriate,
        .refusal = ServerRefusal::inappropriate,
        .message =
            {
                .fa = "استفاده از کلمات نامناسب در نام یا توضیحات اتحاد مجاز نیست",
                .en = "Inappropriate words are not allowed in the union name or description",
                .ar = "لا يُسمح بالكلمات غير اللائقة في اسم الاتحاد أو وصفه",
                .tr = "Birlik adı veya açıklamasında uygunsuz kelimeler kullanılamaz",
            },
    },
    {
        .error = UnionActionError::alreadyInUnion,
        .refusal = ServerRefusal::alreadyInUnion,
        .message =
            {
                .fa = "شما قبلاً عضو یک اتحاد هستید",
                .en = "You are already in a union",
                .ar = "أنت عضو في اتحاد بالفعل",
                .tr = "Zaten bir birliğin üyesisin",
            },
    },
    {
        .error = UnionActionError::membershipClosed,
        .refusal = ServerRefusal::membershipClosed,
        .message =
            {
                .fa = "عضویت این اتحاد بسته است",
                .en = "This union is not accepting members",
                .ar = "هذا الاتحاد لا يقبل أعضاء جدداً",
                .tr = "Bu birlik üye kabul etmiyor",
            },
    },
    {
        .error = UnionActionError::cannotDemoteOwner,
        .refusal = ServerRefusal::cannotDemoteOwner,
        .message =
            {
                .fa = "نمی‌توانید مدیرکل اتحاد را تنزل دهید",
                .en = "You cannot demote the union owner",
                .ar = "لا يمكنك تنزيل رتبة مالك الاتحاد",
                .tr = "Birlik sahibini düşüremezsin",
            },
    },
    {
        .error = UnionActionError::cannotModifySelf,
        .refusal = ServerRefusal::cannotModifySelf,
        .message =
            {
                .fa = "نمی‌توانید نقش خودتان را تغییر دهید",
                .en = "You cannot change your own role",
                .ar = "لا يمكنك تغيير دورك بنفسك",
                .tr = "Kendi rolünü değiştiremezsin",
            },
    },
    {
        .error = UnionActionError::memberNotFound,
        .refusal = ServerRefusal::memberNotFound,
        .message =
            {
                .fa = "عضو پیدا نشد",
                .en = "Member not found",
                .ar = "العضو غير موجود",
                .tr = "Üye bulunamadı",
            },
    },
    {
        .error = UnionActionError::permissionDenied,
        .refusal = ServerRefusal::permissionDenied,
        .message =
            {
                .fa = "دسترسی کافی ندارید",
                .en = "You do not have permission for this action",
                .ar = "ليست لديك صلاحية لهذا الإجراء",
                .tr = "Bu işlem için yetkin yok",
            },
    },
};
