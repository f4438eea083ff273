// Loading the five data-asset containers at start.
#include "assets/AssetDatabase.h"
#include "core/Logger.h"
#include "profile/DataManager.h"

namespace game {

template <class T>
engine::Sequence DataManager::LoadContainer(std::string name, std::optional<T>& into) {
  if (assets == nullptr) {
    Log().Error("DataManager: no asset database wired; \"" + name + "\" stays empty");
    co_return;
  }
  const auto request = assets->LoadJsonAsync(name);
  // The frame keeps the request alive; the wait captures a plain pointer, since this compiler
  // mishandles owning captures in the operand of a suspended co_await.
  const engine::AssetRequest<nlohmann::json>* pending = request.get();
  engine::WaitUntil condition{[pending] { return pending->done; }};
  co_await condition;
  if (!request->asset) co_return;  // missing: the database has logged it; the list stays empty
  std::string error;
  into = T::FromJson(*request->asset, name + ".json", error);
  if (!into) Log().Error(error + "; \"" + name + "\" stays empty");
}

engine::Sequence DataManager::WaitLoadData() {
  co_await LoadContainer("AnimSkinDatabase", AnimSkinData);
  co_await LoadContainer("ArrowSkinDatabase", ArrowSkinData);
  co_await LoadContainer("DailyRewardDatabase", DailyRewardData);
  co_await LoadContainer("SpinDatabase", SpinData);
  co_await LoadContainer("BotDatabase", BotData);
  isDataLoaded = true;
}

}  // namespace game
