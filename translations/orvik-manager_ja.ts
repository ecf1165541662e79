<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AircraftPage</name>
    <message>
        <source>Aircraft</source>
        <translation>機体</translation>
    </message>
    <message>
        <source>Change PNL </source>
        <translation>パネル変更</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Sleeping Aircraft</source>
        <translation>機体を休止中</translation>
    </message>
    <message>
        <source>Waking Aircraft</source>
        <translation>機体を有効化中</translation>
    </message>
    <message>
        <source>Deleting Aircraft</source>
        <translation>機体を削除中</translation>
    </message>
    <message>
        <source>Change Panel</source>
        <translation>パネル変更</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Change PNL</source>
        <translation>パネル変更</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1をやり直す(&amp;R)</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>VIS File</source>
        <translation>VIS ファイル</translation>
    </message>
</context>
<context>
    <name>GarageCheckDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check Garage</source>
        <translation>ガレージの点検</translation>
    </message>
</context>
<context>
    <name>GarageCheckProgress</name>
    <message>
        <source>Check Garage</source>
        <translation>ガレージの点検</translation>
    </message>
    <message>
        <source>Testing %1 (%2 of %3)</source>
        <translation>%1をテスト中（%3件中%2件目）</translation>
    </message>
</context>
<context>
    <name>InstallPreviewDialog</name>
    <message>
        <source>Aircraft</source>
        <translation>機体</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>シチュエーション</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文書</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>シーナリー</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Same bytes: skipped</source>
        <translation>同じ内容: 省略</translation>
    </message>
    <message>
        <source>Differs: tick to replace</source>
        <translation>内容が異なる: チェックで置き換え</translation>
    </message>
    <message>
        <source>Another add-on&apos;s: refused unless ticked</source>
        <translation>別のアドオンのもの: チェックしない限り拒否</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>インストールしない</translation>
    </message>
    <message>
        <source>packed into %1</source>
        <translation>%1 に圧縮</translation>
    </message>
    <message>
        <source>Install aircraft and situations asleep (packed into the garage)</source>
        <translation>機体とシチュエーションを休止状態でインストール (ガレージに圧縮)</translation>
    </message>
    <message>
        <source>Show Document</source>
        <translation>文書を表示</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Install Add-ons</source>
        <translation>アドオンのインストール</translation>
    </message>
    <message>
        <source>Add-on and its files</source>
        <translation>アドオンとそのファイル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Installing from %1</source>
        <translation>%1 からインストール</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Refused members: nothing can be installed from here</source>
        <translation>拒否されたメンバーがあります: ここからは何もインストールできません</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Scenery</source>
        <translation>シーナリー</translation>
    </message>
    <message>
        <source>Aircraft</source>
        <translation>機体</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>シチュエーション</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save As(&amp;A)...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Sets...</source>
        <translation>セット(&amp;T)...</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Options(&amp;O)</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>FS95(&amp;6)</source>
        <translation>FS95(&amp;6)</translation>
    </message>
    <message>
        <source>FS 5.1(&amp;5)</source>
        <translation>FS 5.1(&amp;5)</translation>
    </message>
    <message>
        <source>Preference(&amp;P)...</source>
        <translation>環境設定(&amp;P)...</translation>
    </message>
    <message>
        <source>Wine Prefix(&amp;W)...</source>
        <translation>Wine プレフィックス(&amp;W)...</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>About(&amp;A)...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Check Garage(&amp;G)...</source>
        <translation>ガレージの点検(&amp;G)...</translation>
    </message>
    <message>
        <source>Install Add-on(&amp;I)...</source>
        <translation>アドオンのインストール(&amp;I)...</translation>
    </message>
    <message>
        <source>Add-on archives|*.zip;*.lzh;*.lha;*.7z;*.rar;*.cab;*.exe|All files|*.*</source>
        <translation>アドオンのアーカイブ|*.zip;*.lzh;*.lha;*.7z;*.rar;*.cab;*.exe|すべてのファイル|*.*</translation>
    </message>
    <message>
        <source>Install Add-ons</source>
        <translation>アドオンのインストール</translation>
    </message>
    <message>
        <source>Installing Add-ons</source>
        <translation>アドオンをインストール中</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Caution</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>OK?</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>申し訳ありません</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Can&apos;t Load.</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>VIS Infomation</source>
        <translation>VIS 情報</translation>
    </message>
    <message>
        <source>Wine Prefix</source>
        <translation>Wine プレフィックス</translation>
    </message>
    <message>
        <source>There is no Unlha32.dll!</source>
        <translation>Unlha32.dll が見つかりません!</translation>
    </message>
    <message>
        <source>Invalid Folder Name</source>
        <translation>フォルダー名が正しくありません</translation>
    </message>
    <message>
        <source>Can&apos;t Make the Folder</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>This folder is no Wine prefix: it holds no drive_c folder.</source>
        <translation>このフォルダーは Wine プレフィックスではありません。drive_c フォルダーがありません。</translation>
    </message>
    <message>
        <source>FS95 was found in the Wine prefix
%1
Orvik Manager works there from now on; Options &gt; Wine Prefix... changes it.</source>
        <translation>FS95 が次の Wine プレフィックスで見つかりました:
%1
これからは Orvik Manager はここで動作します。変更するには [オプション] &gt; [Wine プレフィックス...] を使います。</translation>
    </message>
    <message>
        <source>FS 5.1 was found in the Wine prefix
%1
Orvik Manager works there from now on; Options &gt; Wine Prefix... changes it.</source>
        <translation>FS 5.1 が次の Wine プレフィックスで見つかりました:
%1
これからは Orvik Manager はここで動作します。変更するには [オプション] &gt; [Wine プレフィックス...] を使います。</translation>
    </message>
    <message>
        <source>FS95 and FS 5.1 were found in the Wine prefix
%1
Orvik Manager works there from now on; Options &gt; Wine Prefix... changes it.</source>
        <translation>FS95 と FS 5.1 が次の Wine プレフィックスで見つかりました:
%1
これからは Orvik Manager はここで動作します。変更するには [オプション] &gt; [Wine プレフィックス...] を使います。</translation>
    </message>
    <message>
        <source>Cannot read the scenery library &quot;%1&quot;: %2.</source>
        <translation>シーナリー ライブラリ「%1」を読み込めません: %2。</translation>
    </message>
    <message>
        <source>the file is %1 bytes long; a scenery library holds at most %2 bytes</source>
        <translation>ファイルは%1バイトありますが、シーナリー ライブラリは%2バイトまでです</translation>
    </message>
    <message>
        <source>the file is %1 bytes long, shorter than the %2-byte header</source>
        <translation>ファイルは%1バイトで、%2バイトのヘッダーより短いです</translation>
    </message>
    <message>
        <source>%1 at offset %2 lies outside the file (%3 bytes)</source>
        <translation>オフセット%2の%1がファイル（%3バイト）の外にあります</translation>
    </message>
    <message>
        <source>%1 at offset %2 runs to the end of the file without its closing zero byte</source>
        <translation>オフセット%2の%1が、終端のゼロバイトがないままファイルの末尾まで続いています</translation>
    </message>
    <message>
        <source>%1 at offset %2 runs to the end of the file without its two closing zero bytes</source>
        <translation>オフセット%2の%1が、終端の二つのゼロバイトがないままファイルの末尾まで続いています</translation>
    </message>
    <message>
        <source>%1 at offset %2 is %3 bytes long, more than %4</source>
        <translation>オフセット%2の%1は%3バイトあり、上限の%4バイトを超えています</translation>
    </message>
    <message>
        <source>%1 at offset %2 runs to the end of the file</source>
        <translation>オフセット%2の%1がファイルの末尾まで続いています</translation>
    </message>
    <message>
        <source>the area list runs to the end of the file without its closing zero byte</source>
        <translation>エリア一覧が、終端のゼロバイトがないままファイルの末尾まで続いています</translation>
    </message>
    <message>
        <source>the area list</source>
        <translation>エリア一覧</translation>
    </message>
    <message>
        <source>the library title</source>
        <translation>ライブラリのタイトル</translation>
    </message>
    <message>
        <source>the description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>the old list</source>
        <translation>古い一覧</translation>
    </message>
    <message>
        <source>the tail block</source>
        <translation>末尾のブロック</translation>
    </message>
    <message>
        <source>area record %1</source>
        <translation>%1番目のエリア レコード</translation>
    </message>
    <message>
        <source>area record %1: its area text</source>
        <translation>%1番目のエリア レコードのエリア テキスト</translation>
    </message>
    <message>
        <source>area record %1: its title</source>
        <translation>%1番目のエリア レコードのタイトル</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long; the file holds at most %3</source>
        <translation>%1は%2バイトありますが、ファイルに入るのは%3バイトまでです</translation>
    </message>
    <message>
        <source>%1 holds a zero byte</source>
        <translation>%1にゼロバイトが含まれています</translation>
    </message>
    <message>
        <source>the area &quot;%1&quot;&apos;s title</source>
        <translation>エリア「%1」のタイトル</translation>
    </message>
    <message>
        <source>the area &quot;%1&quot;&apos;s area text</source>
        <translation>エリア「%1」のエリア テキスト</translation>
    </message>
    <message>
        <source>the library would be %1 bytes long; the file holds at most %2</source>
        <translation>ライブラリが%1バイトになりますが、ファイルに入るのは%2バイトまでです</translation>
    </message>
    <message>
        <source>You must select any panel.</source>
        <translation>パネルを選んでください。</translation>
    </message>
    <message>
        <source>Save changes to simulator?</source>
        <translation>変更をシミュレーターに保存しますか?</translation>
    </message>
    <message>
        <source>Delete this panel?</source>
        <translation>このパネルを削除しますか?</translation>
    </message>
    <message>
        <source>This Panel is default! Delete?</source>
        <translation>このパネルは標準のパネルです。削除しますか?</translation>
    </message>
    <message>
        <source>Character %1 stand for %2. Change?</source>
        <translation>文字「%1」は%2を表します。変更しますか?</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>A character typed here has no place in code page 932, which the panel set file uses.</source>
        <translation>入力した文字の中に、パネル セット ファイルが使うコード ページ 932 で表せないものがあります。</translation>
    </message>
    <message>
        <source>Type a panel character: an entry without one is left out of the panel set file.</source>
        <translation>パネル文字を入力してください。パネル文字のない項目はパネル セット ファイルに書き込まれません。</translation>
    </message>
    <message>
        <source>The panel character cannot be a blank: the panel set file would not read it back.</source>
        <translation>パネル文字に空白は使えません。パネル セット ファイルから読み戻せなくなります。</translation>
    </message>
    <message>
        <source>The panel character cannot be &quot;;&quot;: the panel set file would read the line as a comment.</source>
        <translation>パネル文字に「;」は使えません。パネル セット ファイルでその行がコメントと見なされます。</translation>
    </message>
    <message>
        <source>The panel name cannot be empty or hold blanks: the panel set file would read the entry&apos;s fields shifted.</source>
        <translation>パネル名を空にしたり、空白を含めたりすることはできません。パネル セット ファイルで項目の欄がずれて読まれます。</translation>
    </message>
    <message>
        <source>the file could not be read when the panel set was loaded, and saving would replace its panels with only the entries added since</source>
        <translation>パネル セットを読み込んだときにこのファイルを読めなかったため、保存するとパネルがその後に追加した項目だけになってしまいます</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;</source>
        <translation>ファイル「%1」を開けません</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;</source>
        <translation>ファイル「%1」を作成できません</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>the name is a folder</source>
        <translation>その名前はフォルダーです</translation>
    </message>
    <message>
        <source>the name is no plain file</source>
        <translation>その名前は通常のファイルではありません</translation>
    </message>
    <message>
        <source>no such drive or name</source>
        <translation>そのドライブまたは名前はありません</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>フォルダー「%1」に書き込めません</translation>
    </message>
    <message>
        <source>set permissions: %1</source>
        <translation>アクセス許可を設定できません: %1</translation>
    </message>
    <message>
        <source>read the source: %1</source>
        <translation>コピー元を読めません: %1</translation>
    </message>
    <message>
        <source>set times: %1</source>
        <translation>日時を設定できません: %1</translation>
    </message>
    <message>
        <source>set attributes: %1</source>
        <translation>属性を設定できません: %1</translation>
    </message>
    <message>
        <source>create temporary file: %1</source>
        <translation>一時ファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>flush to disk: %1</source>
        <translation>ディスクに書き出せません: %1</translation>
    </message>
    <message>
        <source>rename over the target: %1</source>
        <translation>元のファイルと置き換えられません: %1</translation>
    </message>
    <message>
        <source>cannot create its folder: %1</source>
        <translation>保存先のフォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>Invalid data type for %1</source>
        <translation>%1のデータ型が正しくありません</translation>
    </message>
    <message>
        <source>Cannot create the settings folder &quot;%1&quot;: %2</source>
        <translation>設定フォルダー「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write the settings: %1</source>
        <translation>設定を書き込めません: %1</translation>
    </message>
    <message>
        <source>Check Garage needs the archiver library unlha32.dll.</source>
        <translation>ガレージの点検にはアーカイバー ライブラリ unlha32.dll が必要です。</translation>
    </message>
    <message>
        <source>The Trash cannot take %1. Delete it for good?</source>
        <translation>「%1」はごみ箱に入れられません。完全に削除しますか?</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was loaded. Save over it?</source>
        <translation>「%1」は読み込んだ後に別のプログラムで変更されました。上書きして保存しますか?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Your unsaved changes are kept; saving will ask before writing over it.</source>
        <translation>「%1」は別のプログラムで変更されました。保存していない変更はそのまま残ります。保存するときは、上書きする前に確認します。</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>The scenery library is not loaded, so a set saved now would put every scenery area to sleep.</source>
        <translation>シーナリー ライブラリが読み込まれていないため、いま保存したセットを適用するとすべてのシーナリー エリアが休止します。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a set.</source>
        <translation>「%1」はセットの名前にできません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a set</source>
        <translation>「%1」はセットの名前にできません</translation>
    </message>
    <message>
        <source>Replace the set %1 with the add-ons awake now?</source>
        <translation>セット「%1」を、いま有効なアドオンで置き換えますか?</translation>
    </message>
    <message>
        <source>Delete the set %1?</source>
        <translation>セット「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>There is no set &quot;%1&quot; (%2)</source>
        <translation>セット「%1」はありません（%2）</translation>
    </message>
    <message>
        <source>%1 is damaged, line %2: %3. It is left as it is.</source>
        <translation>「%1」は壊れています（%2行目: %3）。ファイルはそのままにしてあります。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>「%1」を読めません: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>「%1」を読めません</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>Applying it would: %1.</source>
        <translation>適用した場合: %1。</translation>
    </message>
    <message>
        <source>%1 applied: %2.</source>
        <translation>「%1」を適用しました（%2）。</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 changes of %3 were made; the others were left as they were.</source>
        <translation>キャンセルしました。セット「%3」の変更%2件のうち%1件を行いました。残りはそのままです。</translation>
    </message>
    <message>
        <source>Can&apos;t apply %1: %2: %3. %4 of %5 changes were made before it.</source>
        <translation>セット「%1」を適用できません。「%2」: %3。それまでに変更%5件のうち%4件を行いました。</translation>
    </message>
    <message>
        <source>%1 tested, %2. Nothing to report.</source>
        <translation>%1、%2を調べました。問題は見つかりませんでした。</translation>
    </message>
    <message>
        <source>%1 tested, %2 (cancelled: not every archive was tested). Nothing to report.</source>
        <translation>%1、%2を調べました（キャンセルしたため、テストしていない書庫があります）。問題は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Damaged archives: %1</source>
        <translation>壊れた書庫: %1件</translation>
    </message>
    <message>
        <source>Archives without an .air file: %1</source>
        <translation>.air ファイルのない書庫: %1件</translation>
    </message>
    <message>
        <source>.air files without an archive: %1</source>
        <translation>書庫のない .air ファイル: %1件</translation>
    </message>
    <message>
        <source>Archives holding neither the model nor a texture of their aircraft: %1</source>
        <translation>機体のモデルもテクスチャも含まない書庫: %1件</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>wake %1</source>
        <translation>有効化%1件</translation>
    </message>
    <message>
        <source>put %1 to sleep</source>
        <translation>休止%1件</translation>
    </message>
    <message>
        <source>wake %1, put %2 to sleep</source>
        <translation>有効化%1件、休止%2件</translation>
    </message>
    <message>
        <source>the file is larger than a set can be</source>
        <translation>ファイルがセットとしては大きすぎます</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>UTF-8 でないテキストがあります</translation>
    </message>
    <message>
        <source>a &apos;%&apos; not followed by two hex digits</source>
        <translation>「%」の後に16進数字が2つ続いていません</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot;, which code page 932 cannot hold</source>
        <translation>コード ページ 932 で表せない文字「%1」があります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not aircraft, situation or scenery</source>
        <translation>「%1」は aircraft、situation、scenery のどれでもありません</translation>
    </message>
    <message>
        <source>aircraft needs one field after a tab</source>
        <translation>aircraft にはタブの後に欄が1つ必要です</translation>
    </message>
    <message>
        <source>situation needs one field after a tab</source>
        <translation>situation にはタブの後に欄が1つ必要です</translation>
    </message>
    <message>
        <source>scenery needs two fields after a tab</source>
        <translation>scenery にはタブの後に欄が2つ必要です</translation>
    </message>
    <message>
        <source>aircraft without a file name</source>
        <translation>aircraft にファイル名がありません</translation>
    </message>
    <message>
        <source>situation without a file name</source>
        <translation>situation にファイル名がありません</translation>
    </message>
    <message>
        <source>Another run of Orvik Manager (process %1: %2) is changing this simulator. Nothing was changed; try again when it has finished.</source>
        <translation>別に実行中の Orvik Manager（プロセス%1: %2）がこのシミュレーターを変更しています。何も変更していません。その処理が終わってから、もう一度実行してください。</translation>
    </message>
    <message>
        <source>Another run of Orvik Manager is changing this simulator. Nothing was changed; try again when it has finished.</source>
        <translation>別に実行中の Orvik Manager がこのシミュレーターを変更しています。何も変更していません。その処理が終わってから、もう一度実行してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n archive</source>
        <comment>%n archives</comment>
        <translation>
            <numerusform>書庫%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n .air file</source>
        <comment>%n .air files</comment>
        <translation>
            <numerusform>.air ファイル%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tested, %2. %n finding.</source>
        <comment>%1 tested, %2. %n findings.</comment>
        <translation>
            <numerusform>%1、%2を調べました。問題が%n件見つかりました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tested, %2 (cancelled: not every archive was tested). %n finding.</source>
        <comment>%1 tested, %2 (cancelled: not every archive was tested). %n findings.</comment>
        <translation>
            <numerusform>%1、%2を調べました（キャンセルしたため、テストしていない書庫があります）。問題が%n件見つかりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot Undo %1: %2</source>
        <translation>「%1」を元に戻せません。%2</translation>
    </message>
    <message>
        <source>Cannot Redo %1: %2</source>
        <translation>「%1」をやり直せません。%2</translation>
    </message>
    <message numerus="yes">
        <source>Sleep of %n Aircraft</source>
        <comment>Sleep of %n Aircraft</comment>
        <translation>
            <numerusform>機体%n機の休止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wake of %n Aircraft</source>
        <comment>Wake of %n Aircraft</comment>
        <translation>
            <numerusform>機体%n機の有効化</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete of %n Aircraft</source>
        <comment>Delete of %n Aircraft</comment>
        <translation>
            <numerusform>機体%n機の削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Panel Change of %1</source>
        <translation>%1のパネル変更</translation>
    </message>
    <message numerus="yes">
        <source>Sleep of %n Situation</source>
        <comment>Sleep of %n Situations</comment>
        <translation>
            <numerusform>シチュエーション%n件の休止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wake of %n Situation</source>
        <comment>Wake of %n Situations</comment>
        <translation>
            <numerusform>シチュエーション%n件の有効化</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete of %n Situation</source>
        <comment>Delete of %n Situations</comment>
        <translation>
            <numerusform>シチュエーション%n件の削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sleep of %n Scenery Area</source>
        <comment>Sleep of %n Scenery Areas</comment>
        <translation>
            <numerusform>シーナリー エリア%n件の休止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wake of %n Scenery Area</source>
        <comment>Wake of %n Scenery Areas</comment>
        <translation>
            <numerusform>シーナリー エリア%n件の有効化</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete of %n Scenery Area</source>
        <comment>Delete of %n Scenery Areas</comment>
        <translation>
            <numerusform>シーナリー エリア%n件の削除</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed or removed by another program.</source>
        <translation>「%1」は別のプログラムによって変更または削除されました。</translation>
    </message>
    <message>
        <source>%1 is no longer where it was left.</source>
        <translation>「%1」は、置いた場所にもうありません。</translation>
    </message>
    <message>
        <source>%1 stands in the way, or is no longer in the trash.</source>
        <translation>「%1」が行き先をふさいでいるか、もうごみ箱にありません。</translation>
    </message>
    <message>
        <source>%1 is no longer where it was put back.</source>
        <translation>「%1」は、戻した場所にもうありません。</translation>
    </message>
    <message>
        <source>%1 is no longer where it was.</source>
        <translation>「%1」は、元の場所にもうありません。</translation>
    </message>
    <message>
        <source>%1 no longer holds its panel where it did.</source>
        <translation>「%1」のパネルの記録が、もう元の位置にありません。</translation>
    </message>
    <message>
        <source>%1 stands in the way.</source>
        <translation>「%1」が行き先をふさいでいます。</translation>
    </message>
    <message>
        <source>%1 cannot go to the trash.</source>
        <translation>「%1」はごみ箱に入れられません。</translation>
    </message>
    <message>
        <source>%1 belongs to another aircraft.</source>
        <translation>「%1」は別の機体のファイルです。</translation>
    </message>
    <message>
        <source>%1 the archiver failed on it.</source>
        <translation>アーカイバーが「%1」の処理に失敗しました。</translation>
    </message>
    <message>
        <source>%1 has neither a model nor textures any more.</source>
        <translation>「%1」にはもうモデルもテクスチャもありません。</translation>
    </message>
    <message>
        <source>%1 cannot be moved.</source>
        <translation>「%1」を移動できません。</translation>
    </message>
    <message>
        <source>Orvik Manger</source>
        <translation>Orvik Manager</translation>
    </message>
    <message>
        <source>Orvik Mangaer</source>
        <translation>Orvik Manager</translation>
    </message>
    <message>
        <source>Cannot enter the folder &quot;%1&quot;</source>
        <translation>フォルダー「%1」に移動できません</translation>
    </message>
    <message>
        <source>name the temporary file: %1</source>
        <translation>一時ファイルに名前を付けられません: %1</translation>
    </message>
    <message>
        <source>write: %1</source>
        <translation>書き込めません: %1</translation>
    </message>
    <message>
        <source>Orvik Manager</source>
        <translation>Orvik Manager</translation>
    </message>
    <message>
        <source>The title holds the character U+%1, which the library&apos;s code page (932) cannot hold.</source>
        <translation>タイトルに、ライブラリのコード ページ（932）で表せない文字（U+%1）が含まれています。</translation>
    </message>
    <message>
        <source>The description holds the character U+%1, which the library&apos;s code page (932) cannot hold.</source>
        <translation>説明に、ライブラリのコード ページ（932）で表せない文字（U+%1）が含まれています。</translation>
    </message>
    <message>
        <source>The title holds a zero character, which the library cannot hold.</source>
        <translation>タイトルにゼロ文字が含まれています。ライブラリにはゼロ文字を入れられません。</translation>
    </message>
    <message>
        <source>The description holds a zero character, which the library cannot hold.</source>
        <translation>説明にゼロ文字が含まれています。ライブラリにはゼロ文字を入れられません。</translation>
    </message>
    <message>
        <source>The title is %1 bytes long; the library holds at most %2 bytes.</source>
        <translation>タイトルは%1バイトありますが、ライブラリに入るのは%2バイトまでです。</translation>
    </message>
    <message>
        <source>The description is %1 bytes long; the library holds at most %2 bytes.</source>
        <translation>説明は%1バイトありますが、ライブラリに入るのは%2バイトまでです。</translation>
    </message>
    <message>
        <source>There is no set &quot;%1&quot;</source>
        <translation>セット「%1」はありません</translation>
    </message>
    <message>
        <source>There is a set &quot;%1&quot; already</source>
        <translation>セット「%1」はすでにあります</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <translation>「%1」を削除できません: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n no longer exists</source>
        <comment>%n no longer exist</comment>
        <translation>
            <numerusform>なくなったもの%n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wake %1, %n no longer exists</source>
        <comment>wake %1, %n no longer exist</comment>
        <translation>
            <numerusform>有効化%1件、なくなったもの%n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>put %1 to sleep, %n no longer exists</source>
        <comment>put %1 to sleep, %n no longer exist</comment>
        <translation>
            <numerusform>休止%1件、なくなったもの%n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wake %1, put %2 to sleep, %n no longer exists</source>
        <comment>wake %1, put %2 to sleep, %n no longer exist</comment>
        <translation>
            <numerusform>有効化%1件、休止%2件、なくなったもの%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1

No longer there:
%2</source>
        <translation>%1

なくなったもの:
%2</translation>
    </message>
    <message>
        <source>the archiver could not unpack %1; nothing was changed</source>
        <translation>アーカイバーが「%1」を展開できませんでした。何も変更していません</translation>
    </message>
    <message>
        <source>it has no model (%1.mdl) and no textures (%1.?af), and an archive cannot be empty</source>
        <translation>モデル（%1.mdl）もテクスチャ（%1.?af）もなく、空の書庫は作れません</translation>
    </message>
    <message>
        <source>%1 is already there and differs from the file of that name in the archive. Move or rename it first</source>
        <translation>「%1」はすでにあり、書庫にある同じ名前のファイルと異なります。先に移動するか名前を変えてください</translation>
    </message>
    <message>
        <source>%1 is there and cannot be read as an archive. Move or rename it first</source>
        <translation>「%1」はありますが、書庫として読めません。先に移動するか名前を変えてください</translation>
    </message>
    <message>
        <source>%1 is an archive that holds none of this aircraft&apos;s files. Move or rename it first</source>
        <translation>「%1」はこの機体のファイルを一つも含まない書庫です。先に移動するか名前を変えてください</translation>
    </message>
    <message>
        <source>%1 is already there and is not in the archive. Move or rename it first</source>
        <translation>「%1」はすでにあり、書庫には入っていません。先に移動するか名前を変えてください</translation>
    </message>
    <message>
        <source>Can&apos;t Pack %1: %2.</source>
        <translation>「%1」を圧縮できません。%2。</translation>
    </message>
    <message>
        <source>Can&apos;t Unpack %1: %2.</source>
        <translation>「%1」を展開できません。%2。</translation>
    </message>
    <message>
        <source>no settings yet in %1: start orvik-manager once without a command and confirm the Preference dialog</source>
        <translation>「%1」にまだ設定がありません。orvik-manager をコマンドなしで一度起動し、環境設定ダイアログで確定してください</translation>
    </message>
    <message>
        <source>no trash can take %1; its files were kept</source>
        <translation>「%1」を入れられるごみ箱がないため、ファイルはそのまま残しました</translation>
    </message>
    <message>
        <source>some of its files could not be moved to the trash</source>
        <translation>一部のファイルをごみ箱に移動できませんでした</translation>
    </message>
    <message>
        <source>some of its files could not be deleted</source>
        <translation>一部のファイルを削除できませんでした</translation>
    </message>
    <message>
        <source>%1 stands in the way, or is no longer in the trash</source>
        <translation>「%1」が行き先をふさいでいるか、もうごみ箱にありません</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>it is asleep already</source>
        <translation>すでに休止しています</translation>
    </message>
    <message>
        <source>it is awake already</source>
        <translation>すでに有効になっています</translation>
    </message>
    <message>
        <source>the archiver could not pack it; nothing was changed</source>
        <translation>アーカイバーが圧縮できませんでした。何も変更していません</translation>
    </message>
    <message>
        <source>a file could not be moved; the aircraft was left as it was</source>
        <translation>ファイルを移動できなかったため、機体は元のままです</translation>
    </message>
    <message>
        <source>a file could not be deleted after the move; the aircraft is asleep</source>
        <translation>移動の後でファイルを削除できませんでした。機体は休止しています</translation>
    </message>
    <message>
        <source>a file could not be deleted after the move; the aircraft is awake</source>
        <translation>移動の後でファイルを削除できませんでした。機体は有効になっています</translation>
    </message>
    <message>
        <source>%1 has the same name and belongs to another aircraft. Rename one of them first</source>
        <translation>「%1」は同じ名前の、別の機体のファイルです。先にどちらかの名前を変えてください</translation>
    </message>
    <message>
        <source>%1 is already there and belongs to another aircraft. Rename one of them first</source>
        <translation>「%1」はすでにあり、別の機体のファイルです。先にどちらかの名前を変えてください</translation>
    </message>
    <message>
        <source>Packing was canceled</source>
        <translation>圧縮をキャンセルしました</translation>
    </message>
    <message>
        <source>Unpacking was canceled</source>
        <translation>展開をキャンセルしました</translation>
    </message>
    <message>
        <source>Can&apos;t Pack %1</source>
        <translation>「%1」を圧縮できません</translation>
    </message>
    <message>
        <source>Can&apos;t Unpack %1</source>
        <translation>「%1」を展開できません</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Can&apos;t delete %1</source>
        <translation>「%1」を削除できません</translation>
    </message>
    <message>
        <source>Do you want to delete selected files?</source>
        <translation>選んだファイルを削除しますか?</translation>
    </message>
    <message>
        <source>File Name : %1</source>
        <translation>ファイル名: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 were put to sleep; the others were left as they were.</source>
        <translation>キャンセルしました。%2件のうち%1件を休止しました。残りは元のままです。</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 were woken; the others were left as they were.</source>
        <translation>キャンセルしました。%2件のうち%1件を有効化しました。残りは元のままです。</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 were deleted; the others were left as they were.</source>
        <translation>キャンセルしました。%2件のうち%1件を削除しました。残りは元のままです。</translation>
    </message>
    <message>
        <source>I can&apos;t change FS5 panel</source>
        <translation>FS5 のパネルは変更できません</translation>
    </message>
    <message>
        <source>I can&apos;t change this aircraft&apos;s panel: its file has no panel record.</source>
        <translation>この機体のパネルは変更できません。ファイルにパネルの記録がありません。</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk since the aircraft list was read, so its panel was not changed. The aircraft list is read again now.</source>
        <translation>機体一覧を読み込んだ後にファイル「%1」がディスク上で変更されたため、パネルは変更していません。機体一覧を読み込み直します。</translation>
    </message>
    <message>
        <source>The command reported: %1</source>
        <translation>コマンドの報告：%1</translation>
    </message>
    <message>
        <source>Version %1 cannot be restored: it is no scenery library this program can read (%2).</source>
        <translation>バージョン%1は復元できません。このプログラムが読めるシーナリーライブラリではありません（%2）。</translation>
    </message>
    <message>
        <source>Nothing was changed: the change could not be recorded in the history database %1 (%2).</source>
        <translation>何も変更しませんでした。変更を履歴データベース「%1」に記録できませんでした（%2）。</translation>
    </message>
    <message>
        <source>Nothing was changed: the history database %1 is damaged and could not be moved aside (%2).</source>
        <translation>何も変更しませんでした。履歴データベース「%1」が壊れており、退避できませんでした（%2）。</translation>
    </message>
    <message>
        <source>The change was made, but its end could not be recorded in the history database %1 (%2); the history shows it as interrupted.</source>
        <translation>変更は行いましたが、その完了を履歴データベース「%1」に記録できませんでした（%2）。履歴では中断として表示されます。</translation>
    </message>
    <message>
        <source>The history database %1 could not be read (%2).</source>
        <translation>履歴データベース「%1」を読み込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the database reports: %1</source>
        <translation>データベースの報告：%1</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program</source>
        <translation>新しいバージョンのプログラムで書かれています</translation>
    </message>
    <message>
        <source>No version %1 is kept of this file.</source>
        <translation>このファイルのバージョン%1は保存されていません。</translation>
    </message>
    <message>
        <source>Nothing was changed: the history database %1 was damaged. It was moved aside as %2 and a new one was begun.</source>
        <translation>何も変更しませんでした。履歴データベース「%1」が壊れていたため、「%2」として退避し、新しいデータベースを作成しました。</translation>
    </message>
    <message>
        <source>another run of the program kept it locked for more than %1 ms</source>
        <translation>別に実行中のプログラムが%1ミリ秒を超えてロックしていました</translation>
    </message>
    <message>
        <source>No recorded change of this simulator is left to undo.</source>
        <translation>このシミュレーターには、元に戻せる記録済みの変更がもうありません。</translation>
    </message>
    <message>
        <source>The last change cannot be undone: %1 is no longer as the change left it.</source>
        <translation>最後の変更は元に戻せません。「%1」が変更を行ったときの状態ではなくなっています。</translation>
    </message>
    <message>
        <source>The last change cannot be undone: %1 is no longer where the change left it.</source>
        <translation>最後の変更は元に戻せません。「%1」が変更を行ったときの場所にありません。</translation>
    </message>
    <message>
        <source>The last change (%1) cannot be undone: the history holds no way back for it.</source>
        <translation>最後の変更「%1」は元に戻せません。履歴にはこの変更を戻す手段がありません。</translation>
    </message>
    <message>
        <source>The change goes on, but what it did so far could not be recorded in the history database %1 (%2).</source>
        <translation>変更は続けますが、ここまでの内容を履歴データベース「%1」に記録できませんでした（%2）。</translation>
    </message>
    <message>
        <source>%1 is default scenery!! Sleep ?</source>
        <translation>「%1」は標準のシーナリーです。休止しますか?</translation>
    </message>
    <message>
        <source>%1 is default scenery!! Delete ?</source>
        <translation>「%1」は標準のシーナリーです。削除しますか?</translation>
    </message>
    <message>
        <source>Do you want to delete selected scenery?</source>
        <translation>選んだシーナリーを削除しますか?</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>「%1」への変更を保存しますか?</translation>
    </message>
    <message>
        <source>%1 is already in the target folder.</source>
        <translation>「%1」は移動先のフォルダーにすでにあります。</translation>
    </message>
    <message>
        <source>Can&apos;t move %1</source>
        <translation>「%1」を移動できません</translation>
    </message>
    <message>
        <source>a file %1 is in the garage already and belongs to another situation</source>
        <translation>ガレージにはすでにファイル「%1」があり、別のシチュエーションのものです</translation>
    </message>
    <message>
        <source>a file %1 is in the pilots folder already and belongs to another situation</source>
        <translation>pilots フォルダーにはすでにファイル「%1」があり、別のシチュエーションのものです</translation>
    </message>
    <message>
        <source>%1 is refused: its name leads out of its folder with &quot;..&quot;.</source>
        <translation>%1 は拒否されました: 名前が「..」でフォルダーの外を指しています。</translation>
    </message>
    <message>
        <source>%1 is refused: its name is an absolute path.</source>
        <translation>%1 は拒否されました: 名前が絶対パスです。</translation>
    </message>
    <message>
        <source>%1 is refused: its name holds a drive letter.</source>
        <translation>%1 は拒否されました: 名前にドライブ文字が含まれています。</translation>
    </message>
    <message>
        <source>%1 is refused: %2 is the name of a device.</source>
        <translation>%1 は拒否されました: %2 はデバイスの名前です。</translation>
    </message>
    <message>
        <source>%1 is refused: it is a link.</source>
        <translation>%1 は拒否されました: リンクです。</translation>
    </message>
    <message>
        <source>%1 is refused: it is no ordinary file.</source>
        <translation>%1 は拒否されました: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is refused: the archive unpacks to more than 2 GiB.</source>
        <translation>%1 は拒否されました: 書庫を展開すると 2 GiB を超えます。</translation>
    </message>
    <message>
        <source>%1 is refused: the archive unpacks to more than 1,000 times its own size.</source>
        <translation>%1 は拒否されました: 書庫を展開すると元の大きさの 1,000 倍を超えます。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is refused: the simulator&apos;s code page can&apos;t hold its name.</source>
        <translation>%1 は拒否されました: シミュレーターのコードページではこの名前を表せません。</translation>
    </message>
    <message>
        <source>Scenery is not installed: adding an area needs a library entry whose area text this program does not write.</source>
        <translation>シーナリーはインストールされません: エリアを追加するにはライブラリの項目が必要ですが、このプログラムはそのエリアの記述を書き込みません。</translation>
    </message>
    <message>
        <source>Not installed: no add-on this program knows uses this file.</source>
        <translation>インストールされません: このファイルを使うアドオンをこのプログラムは知りません。</translation>
    </message>
    <message>
        <source>Not installed: no &quot;.air&quot; file of this name comes with it.</source>
        <translation>インストールされません: 同じ名前の「.air」ファイルが含まれていません。</translation>
    </message>
    <message>
        <source>Not installed: FS 5.1 has no panels.</source>
        <translation>インストールされません: FS 5.1 にはパネルがありません。</translation>
    </message>
    <message>
        <source>Not installed: an add-on of the same file name comes first in the archive.</source>
        <translation>インストールされません: 同じファイル名のアドオンが書庫の先にあります。</translation>
    </message>
    <message>
        <source>A document: copied only when ticked.</source>
        <translation>文書です: チェックしたときだけコピーします。</translation>
    </message>
    <message>
        <source>%1 differs from the installed file; tick the row to replace it (the old file goes to the trash).</source>
        <translation>%1 はインストール済みのファイルと異なります。置き換えるには行をチェックしてください (古いファイルはゴミ箱に移ります)。</translation>
    </message>
    <message>
        <source>%1 belongs to another add-on, %2; tick the row to install over it.</source>
        <translation>%1 は別のアドオン %2 のものです。上書きしてインストールするには行をチェックしてください。</translation>
    </message>
    <message>
        <source>%1 is the name of the sleeping add-on %2; tick the row to install over it.</source>
        <translation>%1 は休止中のアドオン %2 の名前です。上書きしてインストールするには行をチェックしてください。</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor an archive this program reads.</source>
        <translation>%1 はフォルダーでも、このプログラムが読める書庫でもありません。</translation>
    </message>
    <message>
        <source>The archiver can&apos;t read %1: %2</source>
        <translation>アーカイバーが %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is an LZH archive, and the archiver library is not loaded.</source>
        <translation>%1 は LZH 書庫ですが、アーカイバーのライブラリが読み込まれていません。</translation>
    </message>
    <message>
        <source>The archiver can&apos;t pack %1: %2</source>
        <translation>アーカイバーが %1 を圧縮できません: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>Can&apos;t move %1 to the trash: %2</source>
        <translation>%1 をゴミ箱に移せません: %2</translation>
    </message>
    <message>
        <source>%1 was no longer in its archive when it was to be installed.</source>
        <translation>インストールしようとしたとき、%1 は書庫にありませんでした。</translation>
    </message>
    <message>
        <source>The install was canceled; everything it had written was taken back.</source>
        <translation>インストールは取り消されました。書き込んだものはすべて元に戻しました。</translation>
    </message>
    <message>
        <source>Nothing was installed: %1</source>
        <translation>何もインストールされませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n add-on was installed.</source>
        <comment>%n add-ons were installed.</comment>
        <translation>
            <numerusform>%n 個のアドオンをインストールしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing to install.</source>
        <translation>インストールするものはありません。</translation>
    </message>
    <message>
        <source>Files of other add-ons or other versions are in the way; %1 installs over them. Nothing was installed.</source>
        <translation>別のアドオンや別の版のファイルがあります。%1 を付けると上書きしてインストールします。何もインストールされませんでした。</translation>
    </message>
    <message>
        <source>Members were refused; nothing was installed.</source>
        <translation>拒否された項目があります。何もインストールされませんでした。</translation>
    </message>
    <message>
        <source>The panel set has %2 under the character %1, not %3: the aircraft will use %4, under which the set has %3.</source>
        <translation>パネルセットでは文字 %1 は %3 ではなく %2 です。この機体はパネルセットで %3 が割り当てられている %4 を使います。</translation>
    </message>
    <message>
        <source>The panel set has no panel under the character %1: the aircraft will use %3, under which the set has %2.</source>
        <translation>パネルセットには文字 %1 のパネルがありません。この機体はパネルセットで %2 が割り当てられている %3 を使います。</translation>
    </message>
    <message>
        <source>The panel set has %2 under the character %1, not %3: %3 is added under the free character %4, which the aircraft will use.</source>
        <translation>パネルセットでは文字 %1 は %3 ではなく %2 です。%3 を空いている文字 %4 で追加し、この機体はその文字を使います。</translation>
    </message>
    <message>
        <source>The panel set has no panel under the character %1: %2 is added under the free character %3, which the aircraft will use.</source>
        <translation>パネルセットには文字 %1 のパネルがありません。%2 を空いている文字 %3 で追加し、この機体はその文字を使います。</translation>
    </message>
    <message>
        <source>The panel set has no free character left for %1; the aircraft keeps its character %2.</source>
        <translation>パネルセットに %1 のための空いている文字がありません。この機体は文字 %2 のままです。</translation>
    </message>
    <message numerus="yes">
        <source>Install of %n Add-on</source>
        <comment>Install of %n Add-ons</comment>
        <translation>
            <numerusform>アドオン%n件のインストール</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot come back from the trash.</source>
        <translation>「%1」はごみ箱から戻せません。</translation>
    </message>
    <message>
        <source>the file could not be moved</source>
        <translation>ファイルを移動できませんでした</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
</context>
<context>
    <name>OthersPage</name>
    <message>
        <source>Panel Manager</source>
        <translation>パネル マネージャー</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 of %2</source>
        <translation>%2件中%1件目</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SceneryPage</name>
    <message>
        <source>Scenery</source>
        <translation>シーナリー</translation>
    </message>
    <message>
        <source>Can&apos;t Load.</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>Saving the scenery library</source>
        <translation>シーナリー ライブラリの保存</translation>
    </message>
</context>
<context>
    <name>SetNameDialog</name>
    <message>
        <source>Name of the set:</source>
        <translation>セットの名前:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SetsDialog</name>
    <message>
        <source>Save Current As...</source>
        <translation>現在の状態を保存...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Sets of %1</source>
        <translation>%1のセット</translation>
    </message>
    <message>
        <source>No sets yet: &quot;Save Current As...&quot; makes one.</source>
        <translation>セットはまだありません。[現在の状態を保存...] で作成できます。</translation>
    </message>
    <message>
        <source>The scenery library is not loaded, so this set cannot be applied.</source>
        <translation>シーナリー ライブラリが読み込まれていないため、このセットは適用できません。</translation>
    </message>
    <message>
        <source>Save Current As</source>
        <translation>現在の状態を保存</translation>
    </message>
    <message>
        <source>Applying %1</source>
        <translation>「%1」を適用中</translation>
    </message>
</context>
<context>
    <name>SituationPage</name>
    <message>
        <source>Situation</source>
        <translation>シチュエーション</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Sleeping Situations</source>
        <translation>シチュエーションを休止中</translation>
    </message>
    <message>
        <source>Waking Situations</source>
        <translation>シチュエーションを有効化中</translation>
    </message>
    <message>
        <source>Deleting Situations</source>
        <translation>シチュエーションを削除中</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>TAboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Orvik Manager Ver 1.5
Keeps scenery, aircraft and situations in order.</source>
        <translation>Orvik Manager Ver 1.5
シーナリー、機体、シチュエーションを整理します。</translation>
    </message>
</context>
<context>
    <name>TBrowseDialog</name>
    <message>
        <source>Make New Folder</source>
        <translation>新しいフォルダーの作成</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
</context>
<context>
    <name>TChangePanelDialog</name>
    <message>
        <source>Change Panel </source>
        <translation>パネル変更</translation>
    </message>
    <message>
        <source>Select Aircraft&apos;s Panel</source>
        <translation>機体のパネルを選んでください</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Panel Manager</source>
        <translation>パネル マネージャー</translation>
    </message>
    <message>
        <source>Saving the panel set</source>
        <translation>パネル セットの保存</translation>
    </message>
</context>
<context>
    <name>TNewNameForm</name>
    <message>
        <source>New Folder Name</source>
        <translation>新しいフォルダー名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>設定...</translation>
    </message>
</context>
<context>
    <name>TOptionDialog</name>
    <message>
        <source>FS95 Folder</source>
        <translation>FS95 フォルダー</translation>
    </message>
    <message>
        <source>FS95 Garage Folder</source>
        <translation>FS95 ガレージ フォルダー</translation>
    </message>
    <message>
        <source>FS 5.x Aircrafts Folder</source>
        <translation>FS 5.x 機体フォルダー</translation>
    </message>
    <message>
        <source>FS 5.x Aircrafts Garage Folder</source>
        <translation>FS 5.x 機体ガレージ フォルダー</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Save Deleted Scenery</source>
        <translation>削除したシーナリーを保存する</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>環境設定</translation>
    </message>
</context>
<context>
    <name>TPanelEditDialog</name>
    <message>
        <source>Edit Panel</source>
        <translation>パネルの編集</translation>
    </message>
    <message>
        <source>Panel </source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Panel Char</source>
        <translation>パネル文字</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TVisInfoDialog</name>
    <message>
        <source>VIS Infomation</source>
        <translation>VIS 情報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TWinePrefixDialog</name>
    <message>
        <source>Wine prefix folder:</source>
        <translation>Wine プレフィックスのフォルダー:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Wine Prefix</source>
        <translation>Wine プレフィックス</translation>
    </message>
    <message>
        <source>Prefixes found with FS95 or FS 5.1 (choose one, or type the folder of another prefix below):</source>
        <translation>FS95 または FS 5.1 が見つかったプレフィックス（1つを選ぶか、別のプレフィックスのフォルダーを下に入力してください）:</translation>
    </message>
    <message>
        <source>$WINEPREFIX is set, and it is always used: unset it to choose here.</source>
        <translation>$WINEPREFIX が設定されているため、常にそれが使われます。ここで選ぶには設定を解除してください。</translation>
    </message>
</context>
<context>
    <name>WinePrefixStart</name>
    <message>
        <source>FS95 or FS 5.1 was found in more than one Wine prefix. Choose the one Orvik Manager works in:</source>
        <translation>FS95 または FS 5.1 が複数の Wine プレフィックスで見つかりました。Orvik Manager が使うものを選んでください:</translation>
    </message>
</context>
<context>
    <name>forms::FilterEdit</name>
    <message>
        <source>Filter by title or file name (Ctrl+F)</source>
        <translation>タイトルまたはファイル名で絞り込み (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>forms::LoadingStatusWindow</name>
    <message>
        <source>    Now Reading files        Please Wait...</source>
        <translation>    ファイルを読み込んでいます        しばらくお待ちください...</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>forms::TwoListPage</name>
    <message>
        <source>Available %1</source>
        <translation>有効な%1</translation>
    </message>
    <message>
        <source>Sleeping %1</source>
        <translation>休止中の%1</translation>
    </message>
    <message>
        <source>To Sleeping...</source>
        <translation>休止へ...</translation>
    </message>
    <message>
        <source>To Available...</source>
        <translation>有効へ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>To Sleeping</source>
        <translation>休止へ</translation>
    </message>
    <message>
        <source>To Available</source>
        <translation>有効へ</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Copy Title</source>
        <translation>タイトルをコピー</translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <translation>ファイル名をコピー</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Filter by title (Ctrl+F)</source>
        <translation>タイトルで絞り込み (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>forms::WriterWaitWindow</name>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Another run of Orvik Manager is changing this simulator. Waiting for it to finish...</source>
        <translation>別に実行中の Orvik Manager がこのシミュレーターを変更しています。終わるのを待っています...</translation>
    </message>
    <message>
        <source>Another run of Orvik Manager (process %1: %2) is changing this simulator. Waiting for it to finish...</source>
        <translation>別に実行中の Orvik Manager（プロセス%1: %2）がこのシミュレーターを変更しています。終わるのを待っています...</translation>
    </message>
</context>
<context>
    <name>platform::ui::HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Scenery page</source>
        <translation>シーナリー ページ</translation>
    </message>
    <message>
        <source>Aircraft page</source>
        <translation>機体ページ</translation>
    </message>
    <message>
        <source>Situation page</source>
        <translation>シチュエーション ページ</translation>
    </message>
    <message>
        <source>Panel Manager and Change PNL</source>
        <translation>パネル マネージャーとパネル変更</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>ファイル メニュー</translation>
    </message>
    <message>
        <source>Options menu and Preference</source>
        <translation>オプション メニューと環境設定</translation>
    </message>
    <message>
        <source>Orvik Manager Help</source>
        <translation>Orvik Manager ヘルプ</translation>
    </message>
</context>
<context>
    <name>platform::ui::TDriveComboBox</name>
    <message>
        <source>not available</source>
        <translation>使用できません</translation>
    </message>
</context>
</TS>
