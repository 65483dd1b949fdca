/*
 * Shows one mail, with a row for each attachment that can be read, and asks for it to be received
 * when the button is tapped. The init message fills the popup and keeps a copy of the mail, which
 * the button later sends on. Attachment rows come from a pool and are reused from one mail to the
 * next.
 */
#include "core/atlas/AtlasManager.h"
#include "core/elements/APopup.h"
#include "core/widgets/RowPool.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/Messages.h"
#include "progression/Rewards.h"

// One attachment row. Enter sets every part of it, so nothing of an earlier mail stays in a reused
// row.
class PostAttachedItem final : public Component {
public:
    void Enter(int referenceCode, int count)
    {
        _mainImg->SetSprite(AtlasManager::GetSprite(eAtlasID::Items, Util::GetRewardItemSpriteName(referenceCode)));
        _itemNameTxt->SetText(Util::GetRewardItemName(referenceCode));
        _countTxt->SetText(RewardCountText(count));
    }

private:
    Bound<Image> _mainImg{this, "_mainImg"};
    Bound<Text> _itemNameTxt{this, "_itemNameTxt"};
    Bound<Text> _countTxt{this, "_countTxt"};
};
VELK_COMPONENT(PostAttachedItem);

// One mail with its attachments, and the button that receives it.
class PostInfoPopup final : public APopup {
    // The mailbox sends this message before it enters the popup, so it has to be heard while the
    // popup is not yet shown.
    void AddInitializeMessage() override { Listen(&PostInfoPopup::OnInitPostInfoPopup); }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, PopupManager::ExitPopup<PostInfoPopup>);
        // Added once, and reads _currPostData at the moment of the tap, so it sends whichever mail
        // was set last.
        _getBtn->Clicked.Add(this, [this] { Message::Send(ClickPostReceiveBtnMsg{.PostData = _currPostData}); });
    }

    void OnInitPostInfoPopup(const InitPostInfoPopupMsg& msg)
    {
        // Copied, since the button needs the mail long after the message has ended.
        _currPostData = msg.PostData;
        _titleTxt->SetText(_currPostData.title);
        _contentTxt->SetText(_currPostData.content);
        // A mail with nothing attached gets the "enter" label instead of "get".
        _getBtnTxt->SetText(Util::GetLocalizingText(_currPostData.items.empty() ? "enter" : "get"));

        // Hides the rows of the previous mail first; otherwise a mail with one attachment after
        // one with three would still show old rows.
        _attachedItemList.HideAll();
        for (const AttachedFileInfo& attachment : _currPostData.items) {
            // The code and the count come as text, and either may fail to parse.
            const std::optional<int> code = ParseInt(attachment.item.referencecode),
                                     count = ParseInt(attachment.itemCount);
            // An empty name means the code is not a known item. Such an attachment is logged and
            // skipped while the others are still shown, and it stays in the mail that the button
            // sends.
            if (code && count && !Util::GetRewardItemName(*code).empty())
                GetPostButton().Enter(*code, *count);
            else
                Log::Warning("A mail's attachment cannot be shown: {} x {}", attachment.item.referencecode,
                             attachment.itemCount);
        }
    }

    // A hidden attachment row, or a new one.
    PostAttachedItem& GetPostButton() { return _attachedItemList.Take(*_attachedItemRoot); }

    Bound<Text> _titleTxt{this, "_titleTxt"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Text> _contentTxt{this, "_contentTxt"};
    Bound<Node> _attachedItemRoot{this, "_attachedItemRoot"};
    Bound<Button> _getBtn{this, "_getBtn"};
    Bound<Text> _getBtnTxt{this, "_getBtnTxt"};
    RowPool<PostAttachedItem> _attachedItemList{"2D/Rows/PostAttachedItem"};
    GetPostData _currPostData;
};
VELK_COMPONENT(PostInfoPopup);
