/*
 * Lists the mails and opens the one that is tapped. Each list message refills pooled rows from
 * scratch, and a removal message hides the matching row. The notice for an empty mailbox is
 * updated after both.
 */
#include "core/elements/APopup.h"
#include "core/widgets/RowPool.h"
#include "engine/ui/Button.h"
#include "progression/Messages.h"

// The declaration is enough to name the popup to EnterPopup; its definition stays in its own
// source file.
class PostInfoPopup;

// One mail in the list; a tap opens it.
class PostButton final : public Component {
public:
    // The type is written in full because this method's name hides it inside the class.
    const Velk::Mobile::GetPostData& GetPostData() const { return _currPostData; }

    using ClickHandler = Callback<const Velk::Mobile::GetPostData&>;

    // Replaces both the mail and the handler, as the row may have shown another mail before.
    void Enter(const Velk::Mobile::GetPostData& post, ClickHandler onClick)
    {
        _currPostData = post;
        _onClick = std::move(onClick);
        _titleTxt->SetText(post.title);
    }

    void Exit()
    {
        GetNode().SetActive(false);
        // Cleared so that a hidden row does not keep matching the mail it once held.
        _currPostData = {};
        _onClick = nullptr;
    }

private:
    void OnCreate() override
    {
        // Subscribed once for the row's life. Reuse only swaps _onClick, so a tap does not fire
        // once for each mail the row has shown.
        _mainBtn->Clicked.Add(this, [this] { CallIfSet(_onClick, _currPostData); });
    }

    Bound<Button> _mainBtn{this};
    Bound<Text> _titleTxt{this, "_titleTxt"};
    Velk::Mobile::GetPostData _currPostData;
    ClickHandler _onClick;
};
VELK_COMPONENT(PostButton);

// The mailbox. The main panel fills it on every entry, also while it is hidden.
class PostPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&PostPopup::OnInitPostPopup); }
    void OnLoadComplete() override { _closeBtn->Clicked.Add(this, PopupManager::ExitPopup<PostPopup>); }
    void AddMessage() override { Listen(&PostPopup::OnRemovePostRow); }

    void OnInitPostPopup(const InitPostPopupMsg& msg)
    {
        // Must come before the loop, which takes hidden rows back from the pool.
        _postBtnList.HideAll();
        for (const GetPostData& post : msg.PostList)
            GetPostButton().Enter(post, &OnClickBtnPostBtn);
        _alertTxt->SetActive(msg.PostList.empty());
    }

    // A hidden row, or a new one.
    PostButton& GetPostButton() { return _postBtnList.Take(*_contentRtm); }

    static void OnClickBtnPostBtn(const GetPostData& post)
    {
        // The popup is filled before it is entered, so it does not open with the previous mail.
        Message::Send(InitPostInfoPopupMsg{.PostData = post});
        PopupManager::EnterPopup<PostInfoPopup>();
    }

    void OnRemovePostRow(const RemovePostRowMsg& msg)
    {
        // A mail is recognised by its inDate together with its PostType; neither is taken as
        // enough alone.
        for (PostButton* row : _postBtnList)
            if (row->GetPostData().inDate == msg.GetPostData.inDate &&
                row->GetPostData().PostType == msg.GetPostData.PostType)
                row->Exit();
        // Removed rows are hidden and stay children, so active ones are looked for instead of
        // counting. With two mails, the first removal leaves the notice off and the second turns
        // it on.
        _alertTxt->SetActive(std::ranges::none_of(_contentRtm->ChildView(), &Node::IsActive));
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Node> _contentRtm{this, "_contentRtm"};
    Bound<Node> _alertTxt{this, "_alertTxt"};
    RowPool<PostButton> _postBtnList{"2D/Rows/PostButton"};
};
VELK_COMPONENT(PostPopup);
