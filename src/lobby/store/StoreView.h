#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"
#include "lobby/store/ShopProductBtn.h"

// The page of one tab of the store.
class StoreView final : public Component {
public:
    eStoreType StoreType() const { return _storeType; }
    Node& MainContent() const { return *_mainContent; }

    void Init();
    // A tap on a product selects it; only its price tag buys.
    void Init(const ShopProductBtn::ProductAction& onSelect);
    void Enter();
    void Exit();
    void Release();
    void InitPos();

private:
    void Configure(Fields& fields) override { fields.Read("storeType", _storeType); }

    eStoreType _storeType = eStoreType::Item;
    Bound<Node> _mainContent{this, "_mainContent"};
    Bound<ScrollView> _scrollRect{this};
    BoundList<ShopProductBtn> _itemProductList{this};
};
