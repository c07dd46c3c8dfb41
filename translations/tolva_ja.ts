<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AnnotationList</name>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Match System</source>
        <translation>システムに合わせる</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>BesidePages</name>
    <message>
        <source>Removed from a bookmark</source>
        <translation>ブックマークから削除しました</translation>
    </message>
    <message>
        <source>Removed from the bookmark “%1”</source>
        <translation>ブックマーク「%1」から削除しました</translation>
    </message>
    <message>
        <source>Removed an annotation</source>
        <translation>注釈を削除しました</translation>
    </message>
    <message>
        <source>Removed from an annotation</source>
        <translation>注釈から削除しました</translation>
    </message>
    <message>
        <source>Removed from a form field</source>
        <translation>フォームフィールドから削除しました</translation>
    </message>
    <message>
        <source>Removed from the document details</source>
        <translation>書類の情報から削除しました</translation>
    </message>
    <message>
        <source>Removed from the XMP metadata</source>
        <translation>XMP メタデータから削除しました</translation>
    </message>
    <message>
        <source>Removed from the alternate text of the structure tree</source>
        <translation>構造ツリーの代替テキストから削除しました</translation>
    </message>
    <message>
        <source>Removed from the name of a destination, now “%1”</source>
        <translation>移動先の名前から削除しました（現在は「%1」）</translation>
    </message>
    <message>
        <source>Removed an attached file</source>
        <translation>添付ファイルを削除しました</translation>
    </message>
    <message>
        <source>Removed the attached file “%1”</source>
        <translation>添付ファイル「%1」を削除しました</translation>
    </message>
    <message>
        <source>Removed from the target of a link or action</source>
        <translation>リンクまたはアクションのリンク先から削除しました</translation>
    </message>
    <message>
        <source>Removed the XFA version of the form (its fields stay)</source>
        <translation>フォームの XFA 版を削除しました (フィールドは残ります)</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>1 byte</source>
        <translation>1 バイト</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>別名で保存…</translation>
    </message>
    <message>
        <source>Recognize Text…</source>
        <translation>テキストを認識…</translation>
    </message>
    <message>
        <source>Compare With…</source>
        <translation>比較…</translation>
    </message>
    <message>
        <source>Reduce File Size…</source>
        <translation>ファイルサイズを縮小…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>ウインドウに合わせる</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>インスペクタを表示</translation>
    </message>
    <message>
        <source>Ask This Document</source>
        <translation>この書類に質問</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Highlight Selection</source>
        <translation>選択部分をハイライト</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>Tolva へようこそ</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Tolva ヘルプ</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>サイドバーを表示</translation>
    </message>
</context>
<context>
    <name>CompareJob</name>
    <message>
        <source>That file couldn’t be opened as a PDF.</source>
        <translation>そのファイルを PDF として開けませんでした。</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>These documents differ too much to compare word by word.</source>
        <translation>これらの書類は違いが大きすぎるため、単語ごとに比較できません。</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Changed</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Identical Text</source>
        <translation>同じテキスト</translation>
    </message>
    <message>
        <source>The words match. Layout or images may still differ.</source>
        <translation>単語は一致しています。レイアウトや画像が異なる可能性はあります。</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>Page %1 → %2</source>
        <translation>%1 → %2 ページ</translation>
    </message>
    <message>
        <source>No differences in the text</source>
        <translation>テキストに違いはありません</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n 件の変更</numerusform>
        </translation>
    </message>
    <message>
        <source>This document</source>
        <translation>この書類</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Comparing with “%1”…</source>
        <translation>「%1」と比較中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Choose the PDF to compare with this one.</source>
        <translation>この書類と比較する PDF を選択してください。</translation>
    </message>
</context>
<context>
    <name>CompressPDFIntent</name>
    <message>
        <source>Reduce PDF File Size</source>
        <translation>PDF のファイルサイズを縮小</translation>
    </message>
</context>
<context>
    <name>CompressionLevel</name>
    <message>
        <source>High Quality</source>
        <translation>高画質</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>最小</translation>
    </message>
</context>
<context>
    <name>DefaultZoom</name>
    <message>
        <source>Fit width, up to 125%</source>
        <translation>ページ幅（最大 125%）</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>ページ幅</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>ページ全体</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Save Changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to “%1”?</source>
        <translation>「%1」への変更を保存しますか？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>保存しないと、変更内容は失われます。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don’t Save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>墨消しを適用</translation>
    </message>
    <message numerus="yes">
        <source>%n marks aren’t applied yet.</source>
        <translation>
            <numerusform>%n 個のマークがまだ適用されていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. Closing drops them, and the file keeps everything under them.</source>
        <translation>マークは画面上で下の内容を隠しているだけです。閉じるとマークは破棄され、ファイルには下の内容がすべて残ります。</translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. A file saved without applying them still holds everything under them.</source>
        <translation>マークは画面上で下の内容を隠しているだけです。適用せずに保存したファイルには、下の内容がすべて残ります。</translation>
    </message>
    <message>
        <source>Save Without Applying</source>
        <translation>適用せずに保存</translation>
    </message>
    <message>
        <source>Close Without Applying</source>
        <translation>適用せずに閉じる</translation>
    </message>
    <message>
        <source>The file “%1” has been changed by another application.</source>
        <translation>ファイル「%1」は別のアプリケーションによって変更されています。</translation>
    </message>
    <message>
        <source>Saving replaces the other application’s version with yours. Save anyway?</source>
        <translation>保存すると、別のアプリケーションの版があなたの版で置き換えられます。保存しますか？</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>保存する</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>別名で保存</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 書類 (*.pdf)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>DocumentFileError</name>
    <message>
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>ファイル「%1」は存在しないため、開けませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because you don’t have permission to view it.</source>
        <translation>ファイル「%1」を表示するアクセス権がないため、開けませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it isn’t in the correct format.</source>
        <translation>ファイル「%1」は形式が正しくないため、開けませんでした。</translation>
    </message>
    <message>
        <source>The document couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>書類を PDF として書き出せなかったため、保存できませんでした。</translation>
    </message>
    <message>
        <source>The document “%1” couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>書類「%1」を PDF として書き出せなかったため、保存できませんでした。</translation>
    </message>
    <message>
        <source>You don’t have permission to save the file “%1” in the folder “%2”.</source>
        <translation>ファイル「%1」をフォルダ「%2」に保存するアクセス権がありません。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the volume is read only.</source>
        <translation>ボリュームが読み出し専用のため、ファイル「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because there isn’t enough space.</source>
        <translation>空き容量が足りないため、ファイル「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the folder “%2” doesn’t exist.</source>
        <translation>フォルダ「%2」が存在しないため、ファイル「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved: it couldn’t be written without earlier versions of what was redacted.</source>
        <translation>書類「%1」は保存されませんでした: 墨消しした内容の以前の版を含めずに書き出せませんでした。</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved because Tolva still found %2.</source>
        <translation>Tolva がまだ %2 を見つけたため、書類「%1」は保存されませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved.</source>
        <translation>ファイル「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved (%2).</source>
        <translation>ファイル「%1」を保存できませんでした（%2）。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is damaged.</source>
        <translation>ファイル「%1」は破損しているため、開けませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is locked with a password.</source>
        <translation>ファイル「%1」はパスワードで保護されているため、開けませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because reading it takes too long.</source>
        <translation>ファイル「%1」は読み込みに時間がかかりすぎるため、開けませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because Tolva couldn’t check it safely.</source>
        <translation>ファイル「%1」は Tolva が安全に確認できなかったため、開けませんでした。</translation>
    </message>
</context>
<context>
    <name>ExtractPagesIntent</name>
    <message>
        <source>Extract PDF Pages</source>
        <translation>PDF のページを抽出</translation>
    </message>
</context>
<context>
    <name>InkColor</name>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
</context>
<context>
    <name>InspectorTab</name>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>質問</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>テキストボックス</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
</context>
<context>
    <name>MergePDFsIntent</name>
    <message>
        <source>Merge PDFs</source>
        <translation>PDF を結合</translation>
    </message>
</context>
<context>
    <name>OCRJob</name>
    <message>
        <source>Text recognition failed on this page.</source>
        <translation>このページでテキスト認識に失敗しました。</translation>
    </message>
</context>
<context>
    <name>PDFDocument</name>
    <message>
        <source>This PDF is locked with a password.</source>
        <translation>この PDF はパスワードで保護されています。</translation>
    </message>
    <message>
        <source>The file isn’t a PDF Tolva can read.</source>
        <translation>このファイルは Tolva で読める PDF ではありません。</translation>
    </message>
    <message>
        <source>This PDF is damaged and can’t be opened.</source>
        <translation>この PDF は破損しているため、開けません。</translation>
    </message>
    <message>
        <source>That password didn’t open the PDF.</source>
        <translation>そのパスワードでは PDF を開けませんでした。</translation>
    </message>
    <message>
        <source>This PDF takes too long to read and wasn’t opened.</source>
        <translation>この PDF は読み込みに時間がかかりすぎるため、開きませんでした。</translation>
    </message>
    <message>
        <source>This PDF couldn’t be checked safely and wasn’t opened.</source>
        <translation>この PDF は安全に確認できなかったため、開きませんでした。</translation>
    </message>
</context>
<context>
    <name>PDFOperations</name>
    <message>
        <source>“%1” isn’t a PDF Tolva can read.</source>
        <translation>「%1」は Tolva で読める PDF ではありません。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a page range Tolva understands. Try something like 1-3, 5.</source>
        <translation>「%1」は Tolva が理解できるページ範囲ではありません。1-3, 5 のように指定してください。</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Redaction couldn&apos;t be verified; text remained: %1</source>
        <translation>墨消しを検証できませんでした。テキストが残っています: %1</translation>
    </message>
    <message>
        <source>There were no pages to work with.</source>
        <translation>処理するページがありませんでした。</translation>
    </message>
    <message>
        <source>“%1” is locked with a password.</source>
        <translation>「%1」はパスワードで保護されています。</translation>
    </message>
    <message>
        <source>a file that couldn&apos;t be written without earlier versions of what was removed</source>
        <translation>削除した内容の以前の版を含めずに書き出せなかったファイル</translation>
    </message>
    <message numerus="yes">
        <source>“%1” goes past the last page: the document has %n pages.</source>
        <translation>
            <numerusform>「%1」は最後のページを超えています。この文書は %n ページです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageCommands</name>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 書類 (*.pdf)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Extract Pages</source>
        <translation>ページを抽出</translation>
    </message>
    <message>
        <source>Extract Page…</source>
        <translation>ページを抽出…</translation>
    </message>
    <message numerus="yes">
        <source>Extract %n Pages…</source>
        <translation>
            <numerusform>%n ページを抽出…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Pages</source>
        <translation>
            <numerusform>%n ページを削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted Pages.pdf</source>
        <translation>抽出したページ.pdf</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>空白ページを挿入</translation>
    </message>
    <message>
        <source>Insert from File…</source>
        <translation>ファイルから挿入…</translation>
    </message>
    <message>
        <source>Choose PDFs to insert after page %1.</source>
        <translation>%1 ページの後に挿入する PDF を選択してください。</translation>
    </message>
    <message>
        <source>The file couldn’t be saved.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>PageEdits</name>
    <message>
        <source>locked with a password</source>
        <translation>パスワードで保護</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>破損</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>見つからない</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>読み込めない</translation>
    </message>
    <message>
        <source>not a PDF</source>
        <translation>PDF ではない</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <translation>「%1」（%2）</translation>
    </message>
    <message>
        <source>Not inserted: %1.</source>
        <translation>挿入されませんでした: %1。</translation>
    </message>
    <message>
        <source>Compressed: %1 → %2</source>
        <translation>圧縮しました: %1 → %2</translation>
    </message>
    <message>
        <source>too slow to read</source>
        <translation>読み込みに時間がかかりすぎます</translation>
    </message>
    <message>
        <source>couldn’t be checked</source>
        <translation>確認できませんでした</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Continuous scroll</source>
        <translation>連続スクロール</translation>
    </message>
    <message>
        <source>Two pages side by side</source>
        <translation>2 ページを並べて表示</translation>
    </message>
    <message>
        <source>One page at a time</source>
        <translation>1 ページずつ</translation>
    </message>
</context>
<context>
    <name>PageThumbnail</name>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
</context>
<context>
    <name>PersonalDataKind</name>
    <message>
        <source>Email Addresses</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Phone Numbers</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Card Numbers</source>
        <translation>カード番号</translation>
    </message>
    <message>
        <source>Social Security Numbers</source>
        <translation>社会保障番号</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>RecognizeTextIntent</name>
    <message>
        <source>Make PDF Searchable</source>
        <translation>PDF を検索可能にする</translation>
    </message>
</context>
<context>
    <name>RedactPDFIntent</name>
    <message>
        <source>Redact PDF</source>
        <translation>PDF を墨消し</translation>
    </message>
</context>
<context>
    <name>RedactedCopy</name>
    <message>
        <source>a copy that couldn’t be read again</source>
        <translation>再読み込みできなかったコピー</translation>
    </message>
    <message>
        <source>page %1, which couldn’t be read</source>
        <translation>読み込めなかった %1 ページ</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved: the document couldn’t be written without earlier versions of its content.</source>
        <translation>墨消ししたコピーは保存されませんでした: 以前の版の内容を含めずに書類を書き出せませんでした。</translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved because Tolva still found %1.</source>
        <translation>Tolva がまだ %1 を見つけたため、墨消ししたコピーは保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>RedactionModel</name>
    <message>
        <source>Mark Area</source>
        <translation>領域をマーク</translation>
    </message>
    <message>
        <source>Mark Text</source>
        <translation>テキストをマーク</translation>
    </message>
    <message>
        <source>A marked page is no longer in the document.</source>
        <translation>マークしたページが書類にもうありません。</translation>
    </message>
    <message>
        <source>A redacted page couldn&apos;t be read back.</source>
        <translation>墨消ししたページを再読み込みできませんでした。</translation>
    </message>
    <message>
        <source>The document couldn&apos;t be re-read for verification.</source>
        <translation>検証のために書類を再読み込みできませんでした。</translation>
    </message>
</context>
<context>
    <name>RedactionPattern</name>
    <message>
        <source>Email addresses</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>カード番号</translation>
    </message>
    <message>
        <source>US Social Security numbers</source>
        <translation>米国の社会保障番号</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>RedactionTraces</name>
    <message>
        <source>the bookmark “%1”</source>
        <translation>ブックマーク「%1」</translation>
    </message>
    <message>
        <source>an annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>a form field</source>
        <translation>フォームフィールド</translation>
    </message>
    <message>
        <source>the document details</source>
        <translation>書類の情報</translation>
    </message>
    <message>
        <source>the XMP metadata</source>
        <translation>XMP メタデータ</translation>
    </message>
    <message>
        <source>an attached file</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>the attached file “%1”</source>
        <translation>添付ファイル「%1」</translation>
    </message>
    <message>
        <source>the alternate text of the structure tree</source>
        <translation>構造ツリーの代替テキスト</translation>
    </message>
    <message>
        <source>the name of a destination</source>
        <translation>移動先の名前</translation>
    </message>
    <message>
        <source>the target of a link or action</source>
        <translation>リンクまたはアクションのリンク先</translation>
    </message>
    <message>
        <source>“%1” in %2</source>
        <translation>%2 の「%1」</translation>
    </message>
    <message>
        <source>“%1” on page %2</source>
        <translation>%2 ページの「%1」</translation>
    </message>
    <message>
        <source>the name of a form field</source>
        <translation>フォームフィールドの名前</translation>
    </message>
    <message>
        <source>the XFA form</source>
        <translation>XFA フォーム</translation>
    </message>
    <message>
        <source>A group of objects on page %1 draws itself and couldn&apos;t be redacted.</source>
        <translation>%1 ページのオブジェクトのグループが自分自身を描画しているため、墨消しできませんでした。</translation>
    </message>
    <message>
        <source>A group of objects on page %1 is nested more than 32 deep and couldn&apos;t be redacted.</source>
        <translation>%1 ページのオブジェクトのグループが 32 階層を超えて入れ子になっているため、墨消しできませんでした。</translation>
    </message>
    <message>
        <source>An image under a mark on page %1 couldn&apos;t be cleared.</source>
        <translation>%1 ページのマークの下にある画像を消去できませんでした。</translation>
    </message>
</context>
<context>
    <name>SearchResultsList</name>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sidebar</source>
        <translation>サイドバー</translation>
    </message>
</context>
<context>
    <name>SidebarPane</name>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注釈</translation>
    </message>
</context>
<context>
    <name>SignatureAnnotation</name>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
</context>
<context>
    <name>SignatureStore</name>
    <message>
        <source>The signature folder could not be created: %1</source>
        <translation>署名用のフォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>The signature could not be saved: %1</source>
        <translation>署名を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>署名を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>UndoAction</name>
    <message>
        <source>Edit Text</source>
        <translation>テキストを編集</translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation>段落を削除</translation>
    </message>
    <message>
        <source>Move Paragraph</source>
        <translation>段落を移動</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Mark for Redaction</source>
        <translation>墨消し用にマーク</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>マークを解除</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>墨消しを適用</translation>
    </message>
    <message>
        <source>Remove Metadata</source>
        <translation>メタデータを削除</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>色を変更</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>注釈を追加</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>注釈を削除</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Delete Pages</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Insert Pages</source>
        <translation>ページを挿入</translation>
    </message>
    <message>
        <source>Move Pages</source>
        <translation>ページを移動</translation>
    </message>
    <message>
        <source>Insert Page</source>
        <translation>ページを挿入</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>テキストを認識</translation>
    </message>
</context>
<context>
    <name>WorkMode</name>
    <message>
        <source>Read</source>
        <translation>閲覧</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>マークアップ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>入力と署名</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>墨消し</translation>
    </message>
</context>
<context>
    <name>tolva-cli</name>
    <message>
        <source>“%1” couldn&apos;t be read: %2</source>
        <translation>「%1」を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>Try “tolva-cli %1 --help”.</source>
        <translation>「tolva-cli %1 --help」を試してください。</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>「%1」として保存しました。</translation>
    </message>
    <message>
        <source>Name a PDF file.</source>
        <translation>PDF ファイルを指定してください。</translation>
    </message>
    <message>
        <source>Name the PDF files.</source>
        <translation>PDF ファイルを指定してください。</translation>
    </message>
    <message>
        <source>Name one PDF file only (given: %1).</source>
        <translation>PDF ファイルは 1 つだけ指定してください（指定数: %1）。</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory for this file.</source>
        <translation>このファイルに十分なメモリがありませんでした。</translation>
    </message>
    <message>
        <source>“%1” is no quality; use high, balanced or smallest.</source>
        <translation>「%1」は画質として指定できません。high、balanced、smallest のいずれかを使ってください。</translation>
    </message>
    <message>
        <source>It couldn&apos;t be made smaller; the copy is the same as the file.</source>
        <translation>小さくできませんでした。コピーは元のファイルと同じです。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pages</source>
        <translation>
            <numerusform>%1: %2/%n ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no kind of personal data; use email, phone, card, ssn or date.</source>
        <translation>「%1」は個人データの種類ではありません。email、phone、card、ssn、date のいずれかを使ってください。</translation>
    </message>
    <message>
        <source>--keep-metadata and --metadata-only exclude each other.</source>
        <translation>--keep-metadata と --metadata-only は同時に指定できません。</translation>
    </message>
    <message>
        <source>--metadata-only takes no phrase and no personal data.</source>
        <translation>--metadata-only には語句も個人データも指定できません。</translation>
    </message>
    <message>
        <source>Name a phrase (--phrase) or personal data (--personal-data), or give --metadata-only.</source>
        <translation>語句（--phrase）か個人データ（--personal-data）を指定するか、--metadata-only を指定してください。</translation>
    </message>
    <message>
        <source>Nothing matched; no text was removed.</source>
        <translation>一致するものがなく、テキストは削除されませんでした。</translation>
    </message>
    <message>
        <source>Matches removed: %1.</source>
        <translation>削除した一致: %1。</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be written: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>フォルダ %1 は存在しません。</translation>
    </message>
    <message>
        <source>The folder of %1 doesn&apos;t exist.</source>
        <translation>%1 のフォルダは存在しません。</translation>
    </message>
    <message>
        <source>%1 is one of the files to read; Tolva never writes over them.</source>
        <translation>%1 は読み込むファイルの 1 つです。Tolva が上書きすることはありません。</translation>
    </message>
    <message>
        <source>%1 exists already; add --force to replace it.</source>
        <translation>%1 はすでに存在します。置き換えるには --force を追加してください。</translation>
    </message>
    <message>
        <source>No language data “%1” is installed (installed: %2).</source>
        <translation>言語データ「%1」はインストールされていません（インストール済み: %2）。</translation>
    </message>
    <message>
        <source>No page looked scanned; no text was added.</source>
        <translation>スキャンされたように見えるページがなかったため、テキストは追加されませんでした。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationInspector</name>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>注釈を削除</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>変更日</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationList</name>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>No Annotations</source>
        <translation>注釈なし</translation>
    </message>
    <message>
        <source>Highlights, notes and drawings you add appear here.</source>
        <translation>追加したハイライト、メモ、描画がここに表示されます。</translation>
    </message>
</context>
<context>
    <name>tolva::ApplyRedactionsSheet</name>
    <message>
        <source>Apply Redactions</source>
        <translation>墨消しを適用</translation>
    </message>
    <message>
        <source>Text, image pixels and shapes under the marks are removed from the file, not just covered.</source>
        <translation>マークの下のテキスト、画像のピクセル、図形は、隠されるだけでなくファイルから削除されます。</translation>
    </message>
    <message>
        <source>Also remove document details (title, author, subject, keywords)</source>
        <translation>書類の情報（タイトル、作成者、主題、キーワード）も削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message numerus="yes">
        <source>Apply %n redactions?</source>
        <extracomment>The number of marks about to be applied.</extracomment>
        <translation>
            <numerusform>%n 件の墨消しを適用しますか？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::AssistantPanel</name>
    <message>
        <source>Open Link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Open this address outside Tolva?</source>
        <translation>このアドレスを Tolva の外で開きますか？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Key dates, names and amounts</source>
        <translation>主な日付、名前、金額</translation>
    </message>
    <message>
        <source>Explain the selected text</source>
        <translation>選択したテキストを説明</translation>
    </message>
    <message>
        <source>Translate the selected text</source>
        <translation>選択したテキストを翻訳</translation>
    </message>
    <message>
        <source>Ask about this document</source>
        <translation>この書類について質問</translation>
    </message>
    <message>
        <source>Ask Is Unavailable</source>
        <translation>質問は使用できません</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>この書類に質問</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and point to the pages they&apos;re based on. Nothing is uploaded.</source>
        <translation>回答はこのコンピュータで動作する言語モデルが作成し、根拠となるページを示します。何もアップロードされません。</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Clear Conversation</source>
        <translation>会話を消去</translation>
    </message>
</context>
<context>
    <name>tolva::CompressSheet</name>
    <message>
        <source>Save as Copy</source>
        <translation>コピーとして保存</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 書類 (*.pdf)</translation>
    </message>
    <message>
        <source>Reduce File Size</source>
        <translation>ファイルサイズを縮小</translation>
    </message>
    <message>
        <source>Downsamples oversized images. Text, vector art and annotations stay exactly as they are.</source>
        <translation>大きすぎる画像を縮小します。テキスト、ベクトル画像、注釈はそのまま変わりません。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>測定中…</translation>
    </message>
    <message>
        <source>After</source>
        <translation>縮小後</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save as Copy…</source>
        <translation>コピーとして保存…</translation>
    </message>
    <message>
        <source>Compress This Document</source>
        <translation>この書類を圧縮</translation>
    </message>
    <message>
        <source>Images up to 220 dpi. Prints well.</source>
        <translation>画像は最大 220 dpi。印刷向き。</translation>
    </message>
    <message>
        <source>Images up to 150 dpi. Reads well on any screen.</source>
        <translation>画像は最大 150 dpi。どの画面でも読みやすい。</translation>
    </message>
    <message>
        <source>Images up to 96 dpi. For email and uploads.</source>
        <translation>画像は最大 96 dpi。メールやアップロード向き。</translation>
    </message>
    <message>
        <source>Already compact</source>
        <translation>すでにコンパクトです</translation>
    </message>
    <message>
        <source>%1% smaller</source>
        <extracomment>How much smaller the compressed copy is, in percent.</extracomment>
        <translation>%1% 縮小</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>圧縮しました</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentAssistant</name>
    <message>
        <source>Explain: “%1%2”</source>
        <translation>説明: 「%1%2」</translation>
    </message>
    <message>
        <source>Translate to %1: “%2%3”</source>
        <translation>翻訳（%1）: 「%2%3」</translation>
    </message>
    <message>
        <source>Summarize this document</source>
        <translation>この書類を要約</translation>
    </message>
    <message>
        <source>This document has no text to read. If it is a scan, use Recognize Text first.</source>
        <translation>この書類には読み取れるテキストがありません。スキャンの場合は、先に「テキストを認識」を使ってください。</translation>
    </message>
    <message>
        <source>That was too much text for the on-device model. Try a narrower question.</source>
        <translation>ローカルモデルにはテキストが多すぎました。質問を絞ってください。</translation>
    </message>
    <message>
        <source>The on-device model declined to answer this.</source>
        <translation>ローカルモデルはこの質問への回答を拒否しました。</translation>
    </message>
    <message>
        <source>The answer was cut off here: it reached the most the model can write at once.</source>
        <translation>回答はここで途切れました: モデルが一度に書ける上限に達しました。</translation>
    </message>
    <message>
        <source>The model thought about this but wrote no answer. Try again, or ask a narrower question.</source>
        <translation>モデルは考えましたが、回答を書きませんでした。もう一度試すか、質問を絞ってください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t get an answer: %1</source>
        <translation>回答を得られませんでした: %1</translation>
    </message>
    <message>
        <source>Reading pages %1–%2 (%3 of %4)…</source>
        <translation>%1–%2 ページを読み込み中（%3/%4）…</translation>
    </message>
    <message>
        <source>Looking for a language model server on this computer…</source>
        <translation>このコンピュータで言語モデルサーバを探しています…</translation>
    </message>
    <message>
        <source>Ask is turned off. Turn it on in Settings to ask questions about this document.</source>
        <translation>「質問」はオフになっています。この書類について質問するには、設定でオンにしてください。</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer, so that nothing leaves it. Change the server address in Settings to a local one, such as http://127.0.0.1:11434.</source>
        <translation>「質問」はこのコンピュータ上の言語モデルサーバだけを使うため、何も外部に出ません。設定でサーバのアドレスを http://127.0.0.1:11434 のようなローカルのものに変更してください。</translation>
    </message>
    <message>
        <source>The language model server address in Settings can&apos;t be read. Enter one such as http://127.0.0.1:11434, or leave it empty to look on the usual ports.</source>
        <translation>設定にある言語モデルサーバのアドレスを読み取れません。http://127.0.0.1:11434 のように入力するか、空にして通常のポートを探してください。</translation>
    </message>
    <message>
        <source>No language model server is running on this computer. Start one, such as Ollama (ollama serve) or llama.cpp&apos;s llama-server, then try again.</source>
        <translation>このコンピュータで言語モデルサーバが動作していません。Ollama（ollama serve）や llama.cpp の llama-server などを起動してから、もう一度試してください。</translation>
    </message>
    <message>
        <source>No language model server answers at %1. Start it, then try again.</source>
        <translation>%1 で応答する言語モデルサーバがありません。起動してから、もう一度試してください。</translation>
    </message>
    <message>
        <source>The language model server at %1 has no model yet. Download one (with Ollama: ollama pull llama3.2), then try again.</source>
        <translation>%1 の言語モデルサーバにはまだモデルがありません。モデルをダウンロード（Ollama では ollama pull llama3.2）してから、もう一度試してください。</translation>
    </message>
    <message>
        <source>The model “%1” isn&apos;t on the language model server at %2. Download it, or choose another model in Settings, then try again.</source>
        <translation>モデル「%1」は %2 の言語モデルサーバにありません。ダウンロードするか、設定で別のモデルを選んでから、もう一度試してください。</translation>
    </message>
    <message>
        <source>The language model is still loading. Try again in a moment.</source>
        <translation>言語モデルはまだ読み込み中です。少し待ってから、もう一度試してください。</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used right now.</source>
        <translation>%1 の言語モデルサーバは現在使用できません。</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used: %2</source>
        <translation>%1 の言語モデルサーバは使用できません: %2</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentController</name>
    <message>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>名称未設定 %1</translation>
    </message>
    <message>
        <source>“%1” is open in another window.</source>
        <translation>「%1」は別のウインドウで開いています。</translation>
    </message>
    <message>
        <source>Close that window first, or save under another name.</source>
        <translation>先にそのウインドウを閉じるか、別の名前で保存してください。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened.</source>
        <translation>ファイル「%1」を開けませんでした。</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentInfo</name>
    <message>
        <source>Document</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Created with</source>
        <translation>作成アプリケーション</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>PDF version</source>
        <translation>PDF バージョン</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Web ブラウザ</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentSession</name>
    <message>
        <source>Document</source>
        <translation>書類</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>インスペクタ</translation>
    </message>
    <message>
        <source>Show or hide the inspector</source>
        <translation>インスペクタを表示または非表示</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentWindow</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>tolva::EditHint</name>
    <message>
        <source>Click a paragraph to edit it, drag to move it, or click empty space to add text</source>
        <translation>段落をクリックして編集、ドラッグして移動、空いている場所をクリックしてテキストを追加</translation>
    </message>
    <message>
        <source>Ctrl+Return or click outside to apply · Esc to cancel</source>
        <translation>Ctrl+Return または外側をクリックで適用 · Esc でキャンセル</translation>
    </message>
</context>
<context>
    <name>tolva::FindAndMark</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>検索してマーク</translation>
    </message>
    <message>
        <source>Word or phrase</source>
        <translation>単語または語句</translation>
    </message>
    <message>
        <source>Also find</source>
        <translation>次も検索</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>すべてマーク</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n</source>
        <extracomment>How many occurrences Find &amp; Mark found and marked.</extracomment>
        <translation>
            <numerusform>%n 件をマークしました</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>見つかりませんでした</translation>
    </message>
</context>
<context>
    <name>tolva::HelpView</name>
    <message>
        <source>Edit text</source>
        <translation>テキストを編集</translation>
    </message>
    <message>
        <source>Choose Edit in the toolbar (%1).</source>
        <translation>ツールバーで「編集」を選びます（%1）。</translation>
    </message>
    <message>
        <source>Hover a paragraph to see its outline, then click to change it. Lines reflow inside the paragraph.</source>
        <translation>段落にポインタを合わせると輪郭が表示されます。クリックすると変更できます。行は段落の中で再配置されます。</translation>
    </message>
    <message>
        <source>Drag a paragraph to move it. Click empty space to add new text there.</source>
        <translation>段落をドラッグすると移動します。空いている場所をクリックすると、そこに新しいテキストを追加できます。</translation>
    </message>
    <message>
        <source>Press %1 or click outside to apply, %2 to cancel. Clear a paragraph completely to delete it.</source>
        <translation>%1 を押すか外側をクリックすると適用、%2 でキャンセルします。段落を空にすると削除されます。</translation>
    </message>
    <message>
        <source>If the document&apos;s font lacks a letter you type, Tolva uses the closest font on your computer for that word and tells you.</source>
        <translation>入力した文字が書類のフォントにない場合、Tolva はその単語にコンピュータ上の最も近いフォントを使い、そのことを知らせます。</translation>
    </message>
    <message>
        <source>Highlight and comment</source>
        <translation>ハイライトとコメント</translation>
    </message>
    <message>
        <source>Choose Markup (%1), pick a tool and a color in the floating bar.</source>
        <translation>「マークアップ」を選び（%1）、フローティングバーでツールと色を選びます。</translation>
    </message>
    <message>
        <source>Highlight, underline and strikethrough work on selected text; the other tools draw on the page.</source>
        <translation>ハイライト、下線、取り消し線は選択したテキストに適用されます。その他のツールはページに描画します。</translation>
    </message>
    <message>
        <source>Click any markup to select it: drag to move, drag the corner dot to resize, %1 to delete.</source>
        <translation>マークアップをクリックすると選択されます。ドラッグで移動、角の点をドラッグでサイズ変更、%1 で削除します。</translation>
    </message>
    <message>
        <source>Edit a note&apos;s text or color in the inspector (%1).</source>
        <translation>メモのテキストや色はインスペクタ（%1）で編集します。</translation>
    </message>
    <message>
        <source>Fill forms and sign</source>
        <translation>フォームの入力と署名</translation>
    </message>
    <message>
        <source>Form fields can be filled in any mode: click a field and type.</source>
        <translation>フォームフィールドはどのモードでも入力できます。フィールドをクリックして入力してください。</translation>
    </message>
    <message>
        <source>Choose Fill &amp; Sign (%1), then Sign. Draw, type or import your signature once; Tolva remembers it.</source>
        <translation>「入力と署名」（%1）を選び、「署名」を選びます。署名を一度描くか、入力するか、読み込めば、Tolva が覚えます。</translation>
    </message>
    <message>
        <source>Click where the signature goes, then drag or resize it. Add text, today&apos;s date, ✓ or ✗ the same way.</source>
        <translation>署名を置く場所をクリックし、ドラッグしたりサイズを変えたりします。テキスト、今日の日付、✓ や ✗ も同じように追加できます。</translation>
    </message>
    <message>
        <source>Organize pages</source>
        <translation>ページを整理</translation>
    </message>
    <message>
        <source>Choose Pages (%1) to see every page.</source>
        <translation>「ページ」（%1）を選ぶと、すべてのページが表示されます。</translation>
    </message>
    <message>
        <source>Click, Ctrl-click or Shift-click to select. Drag to reorder. Drop PDFs from the file manager to add them.</source>
        <translation>クリック、Ctrl+クリック、Shift+クリックで選択します。ドラッグで並べ替えます。ファイルマネージャから PDF をドロップすると追加されます。</translation>
    </message>
    <message>
        <source>Rotate, delete, insert a blank page or extract pages from the bar or the right-click menu.</source>
        <translation>回転、削除、空白ページの挿入、ページの抽出は、バーまたは右クリックメニューから行います。</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>墨消し</translation>
    </message>
    <message>
        <source>Choose Redact (%1). Select text or drag over any area to mark it; click a mark to unmark it.</source>
        <translation>「墨消し」（%1）を選びます。テキストを選択するか、任意の領域をドラッグしてマークします。マークをクリックすると解除されます。</translation>
    </message>
    <message>
        <source>Find &amp; Mark finds a phrase everywhere, plus emails, phone numbers, card numbers and more.</source>
        <translation>「検索してマーク」は、語句のほか、メールアドレス、電話番号、カード番号などを書類全体から見つけます。</translation>
    </message>
    <message>
        <source>Apply Redactions removes the text, image pixels and shapes under the marks from the file itself, then re-reads the pages to verify nothing is left.</source>
        <translation>「墨消しを適用」は、マークの下のテキスト、画像のピクセル、図形をファイルそのものから削除し、ページを読み直して何も残っていないことを検証します。</translation>
    </message>
    <message>
        <source>Share a fresh copy (Save Redacted Copy…): older versions of a file can still hold the original.</source>
        <translation>新しいコピー（墨消ししたコピーを保存…）を共有してください。ファイルの以前の版には元の内容が残っている場合があります。</translation>
    </message>
    <message>
        <source>Ask and summarize</source>
        <translation>質問と要約</translation>
    </message>
    <message>
        <source>Press %1 to open Ask. Summarize, ask a question, or explain or translate selected text.</source>
        <translation>%1 を押すと「質問」が開きます。要約、質問、選択したテキストの説明や翻訳ができます。</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and cite the pages they&apos;re based on; click a citation to go there.</source>
        <translation>回答はこのコンピュータで動作する言語モデルから得られ、根拠となるページを示します。引用をクリックするとそのページに移動します。</translation>
    </message>
    <message>
        <source>Nothing is uploaded. You can turn Ask off in Settings.</source>
        <translation>何もアップロードされません。「質問」は設定でオフにできます。</translation>
    </message>
    <message>
        <source>Scans, size and comparing</source>
        <translation>スキャン、サイズ、比較</translation>
    </message>
    <message>
        <source>Recognize Text (%1) makes scanned pages searchable and selectable without changing how they look.</source>
        <translation>「テキストを認識」（%1）は、見た目を変えずにスキャンしたページを検索・選択できるようにします。</translation>
    </message>
    <message>
        <source>Reduce File Size (%1) shrinks oversized images and shows the real result before you commit.</source>
        <translation>「ファイルサイズを縮小」（%1）は大きすぎる画像を縮小し、確定する前に実際の結果を表示します。</translation>
    </message>
    <message>
        <source>Compare With… (%1) lists every changed word between two PDFs and highlights them side by side.</source>
        <translation>「比較…」（%1）は 2 つの PDF の間で変更されたすべての単語を一覧にし、並べてハイライトします。</translation>
    </message>
    <message>
        <source>From the file manager&apos;s right-click menu, or with the command-line tool tolva-cli, Tolva can merge, extract pages, compress, make searchable and redact PDFs.</source>
        <translation>ファイルマネージャの右クリックメニューやコマンドラインツール tolva-cli から、Tolva は PDF の結合、ページの抽出、圧縮、検索可能化、墨消しができます。</translation>
    </message>
    <message>
        <source>Read · Markup · Edit · Fill &amp; Sign · Pages · Redact</source>
        <translation>閲覧 · マークアップ · 編集 · 入力と署名 · ページ · 墨消し</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>この書類に質問</translation>
    </message>
    <message>
        <source>Find · next · previous</source>
        <translation>検索 · 次 · 前</translation>
    </message>
    <message>
        <source>Highlight the selection</source>
        <translation>選択部分をハイライト</translation>
    </message>
    <message>
        <source>Zoom in · out · fit · actual size</source>
        <translation>拡大 · 縮小 · 合わせる · 実際のサイズ</translation>
    </message>
    <message>
        <source>Previous · next page</source>
        <translation>前 · 次のページ</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>インスペクタ</translation>
    </message>
    <message>
        <source>Recognize text</source>
        <translation>テキストを認識</translation>
    </message>
    <message>
        <source>Reduce file size</source>
        <translation>ファイルサイズを縮小</translation>
    </message>
    <message>
        <source>Compare with another PDF</source>
        <translation>別の PDF と比較</translation>
    </message>
    <message>
        <source>Apply a text edit · cancel</source>
        <translation>テキストの編集を適用 · キャンセル</translation>
    </message>
    <message>
        <source>Delete the selected markup</source>
        <translation>選択したマークアップを削除</translation>
    </message>
    <message>
        <source>Welcome window</source>
        <translation>ようこそウインドウ</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Tolva ヘルプ</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
</context>
<context>
    <name>tolva::Inspector</name>
    <message>
        <source>Inspector</source>
        <translation>インスペクタ</translation>
    </message>
</context>
<context>
    <name>tolva::LocalModelRequest</name>
    <message>
        <source>The language model is gone.</source>
        <translation>言語モデルがなくなりました。</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer.</source>
        <translation>「質問」はこのコンピュータ上の言語モデルサーバだけを使います。</translation>
    </message>
    <message>
        <source>The language model server ended the answer before it was complete.</source>
        <translation>言語モデルサーバが回答を完了する前に終了しました。</translation>
    </message>
    <message>
        <source>The language model server reported an error: %1</source>
        <translation>言語モデルサーバがエラーを報告しました: %1</translation>
    </message>
    <message>
        <source>The language model server asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>言語モデルサーバが API キーを要求しています。Tolva はキーを保存しません。このコンピュータでキーなしでサーバを起動してください。</translation>
    </message>
    <message>
        <source>The language model server answered with HTTP status %1.</source>
        <translation>言語モデルサーバが HTTP ステータス %1 で応答しました。</translation>
    </message>
    <message>
        <source>No language model server answers at %1 any more.</source>
        <translation>%1 で応答する言語モデルサーバがなくなりました。</translation>
    </message>
    <message>
        <source>The language model server closed the connection before the answer was complete.</source>
        <translation>言語モデルサーバが回答の完了前に接続を閉じました。</translation>
    </message>
    <message>
        <source>The language model server stopped answering.</source>
        <translation>言語モデルサーバが応答しなくなりました。</translation>
    </message>
    <message>
        <source>The language model server at %1 couldn&apos;t be reached.</source>
        <translation>%1 の言語モデルサーバに接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>tolva::MarkupBar</name>
    <message>
        <source>Line width</source>
        <translation>線の太さ</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A line width in points, in the markup bar&apos;s width menu.</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Select text to mark it</source>
        <translation>テキストを選択してマーク</translation>
    </message>
    <message>
        <source>Drag to draw</source>
        <translation>ドラッグして描画</translation>
    </message>
    <message>
        <source>Click to place a note</source>
        <translation>クリックしてメモを配置</translation>
    </message>
    <message>
        <source>Click to place a text box</source>
        <translation>クリックしてテキストボックスを配置</translation>
    </message>
    <message>
        <source>Drag to draw a shape</source>
        <translation>ドラッグして図形を描画</translation>
    </message>
</context>
<context>
    <name>tolva::MessageBubble</name>
    <message>
        <source>p. %1</source>
        <translation>%1 ページ</translation>
    </message>
</context>
<context>
    <name>tolva::ModePicker</name>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
</context>
<context>
    <name>tolva::ModelServerProbe</name>
    <message>
        <source>it doesn&apos;t answer like Ollama.</source>
        <translation>Ollama のように応答しません。</translation>
    </message>
    <message>
        <source>it asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>API キーを要求しています。Tolva はキーを保存しません。このコンピュータでキーなしでサーバを起動してください。</translation>
    </message>
    <message>
        <source>it answers neither like Ollama nor like an OpenAI-compatible server.</source>
        <translation>Ollama とも OpenAI 互換サーバとも異なる応答をします。</translation>
    </message>
    <message>
        <source>it didn&apos;t list its models.</source>
        <translation>モデルの一覧を返しませんでした。</translation>
    </message>
</context>
<context>
    <name>tolva::OCRSheet</name>
    <message>
        <source>Recognize Text</source>
        <translation>テキストを認識</translation>
    </message>
    <message>
        <source>Makes scanned pages searchable and selectable. The page looks exactly the same; recognition runs on this computer.</source>
        <translation>スキャンしたページを検索・選択できるようにします。ページの見た目はまったく変わりません。認識はこのコンピュータ上で行われます。</translation>
    </message>
    <message>
        <source>Only pages without text</source>
        <translation>テキストのないページのみ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>認識</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page being recognised, and how many there are.</extracomment>
        <translation>%1/%2 ページ</translation>
    </message>
    <message>
        <source>No pages needed recognizing.</source>
        <translation>認識が必要なページはありませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>Recognized %1 on %2.</source>
        <extracomment>The lines written and the pages given a text layer (&quot;1 line&quot;, &quot;3 pages&quot;).</extracomment>
        <translation>%2 で %1 を認識しました。</translation>
    </message>
</context>
<context>
    <name>tolva::OpeningWindow</name>
    <message>
        <source>Opening “%1”…</source>
        <translation>「%1」を開いています…</translation>
    </message>
</context>
<context>
    <name>tolva::OrganizerBar</name>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>空白ページを挿入</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Thumbnail Size</source>
        <translation>サムネールのサイズ</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n 件選択</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::OutlineList</name>
    <message>
        <source>No Contents</source>
        <translation>目次なし</translation>
    </message>
    <message>
        <source>This PDF has no table of contents.</source>
        <translation>この PDF には目次がありません。</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
</context>
<context>
    <name>tolva::PageIndicator</name>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>ページへ移動</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>ウインドウに合わせる</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>ズームの倍率</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>tolva::PageOrganizer</name>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
</context>
<context>
    <name>tolva::ParagraphEditing</name>
    <message>
        <source>%1 isn&apos;t in this document&apos;s font; words using it will be drawn in the closest font on your computer.</source>
        <extracomment>%1: the letters, each in quotation marks.</extracomment>
        <translation>%1 はこの書類のフォントにありません。この文字を使う単語は、コンピュータ上の最も近いフォントで描画されます。</translation>
    </message>
    <message>
        <source>Paragraph deleted. To remove text so no tool can recover it, use Redact.</source>
        <translation>段落を削除しました。どのツールでも復元できないようにテキストを取り除くには、「墨消し」を使ってください。</translation>
    </message>
    <message>
        <source>Some new letters weren&apos;t in %1, so %2 draws them.</source>
        <extracomment>%1: the document&apos;s font; %2: the font that draws the letters instead.</extracomment>
        <translation>新しい文字の一部が %1 になかったため、%2 で描画します。</translation>
    </message>
    <message>
        <source>The paragraph grew and may overlap what&apos;s below it.</source>
        <translation>段落が大きくなり、下にある内容と重なっている可能性があります。</translation>
    </message>
    <message>
        <source>What you typed is on the clipboard.</source>
        <translation>入力した内容はクリップボードにあります。</translation>
    </message>
</context>
<context>
    <name>tolva::ProgressSpinner</name>
    <message>
        <source>In progress</source>
        <translation>処理中</translation>
    </message>
</context>
<context>
    <name>tolva::RedactBar</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>検索してマーク</translation>
    </message>
    <message>
        <source>Mark every occurrence of a word or pattern</source>
        <translation>単語やパターンの出現箇所をすべてマーク</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>墨消しを適用</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>Mark text by selecting it, or mark any area by dragging</source>
        <translation>テキストは選択して、任意の領域はドラッグしてマークします</translation>
    </message>
    <message>
        <source>Drag to mark an area · click a mark to remove it</source>
        <translation>ドラッグで領域をマーク · マークをクリックで解除</translation>
    </message>
    <message>
        <source>Select text to mark it · click a mark to remove it</source>
        <translation>テキストを選択してマーク · マークをクリックで解除</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>マークなし</translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <extracomment>A count of marks, the first half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n 個のマーク</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <extracomment>A count of pages, the second half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>&quot;3 marks&quot; on &quot;2 pages&quot;.</extracomment>
        <translation>%2 に %1</translation>
    </message>
</context>
<context>
    <name>tolva::RedactionReportSheet</name>
    <message>
        <source>Save Redacted Copy</source>
        <translation>墨消ししたコピーを保存</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 書類 (*.pdf)</translation>
    </message>
    <message>
        <source>Redaction Report</source>
        <translation>墨消しレポート</translation>
    </message>
    <message>
        <source>Earlier versions of this file can still hold the original. Share a fresh copy.</source>
        <translation>このファイルの以前の版には元の内容が残っている場合があります。新しいコピーを共有してください。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Save Redacted Copy…</source>
        <translation>墨消ししたコピーを保存…</translation>
    </message>
    <message>
        <source>Characters removed</source>
        <translation>削除した文字</translation>
    </message>
    <message>
        <source>Images cleared</source>
        <translation>消去した画像</translation>
    </message>
    <message>
        <source>Shapes removed</source>
        <translation>削除した図形</translation>
    </message>
    <message>
        <source>Comments and links removed</source>
        <translation>削除したコメントとリンク</translation>
    </message>
    <message>
        <source>Neighboring text kept as images</source>
        <translation>画像として残した周囲のテキスト</translation>
    </message>
    <message>
        <source>Neighboring words that couldn&apos;t be kept</source>
        <translation>残せなかった周囲の単語</translation>
    </message>
    <message>
        <source>Still found: %1</source>
        <translation>まだ見つかった内容: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more places</source>
        <translation>
            <numerusform>ほか %n 箇所</numerusform>
        </translation>
    </message>
    <message>
        <source>Redactions applied and verified</source>
        <translation>墨消しを適用して検証しました</translation>
    </message>
    <message>
        <source>Some text may remain</source>
        <translation>テキストが残っている可能性があります</translation>
    </message>
    <message>
        <source>Tolva re-read every redacted page and found no text left under the marks.</source>
        <translation>Tolva は墨消ししたすべてのページを読み直し、マークの下にテキストがないことを確認しました。</translation>
    </message>
    <message>
        <source>Tolva re-read the pages and still found text under some marks. Review them before sharing.</source>
        <translation>Tolva がページを読み直したところ、一部のマークの下にまだテキストがありました。共有する前に確認してください。</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>墨消し済み</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::ScanBanner</name>
    <message>
        <source>This PDF is a scan. Make it searchable to find and select its text.</source>
        <translation>この PDF はスキャンです。テキストを検索・選択できるように、検索可能にしてください。</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>テキストを認識</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>tolva::SearchResultsList</name>
    <message>
        <source>Search Results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>スペルを確認するか、別の語句で検索してください。</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 件の一致</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>「%1」の検索結果はありません</translation>
    </message>
</context>
<context>
    <name>tolva::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>マークアップ</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>外観:</translation>
    </message>
    <message>
        <source>Open documents at:</source>
        <translation>書類を開くときの表示:</translation>
    </message>
    <message>
        <source>Page layout:</source>
        <translation>ページレイアウト:</translation>
    </message>
    <message>
        <source>Show the Welcome window when Tolva opens</source>
        <translation>Tolva の起動時にようこそウインドウを表示</translation>
    </message>
    <message>
        <source>Same as the system (%1)</source>
        <translation>システムと同じ（%1）</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Tolva will use %1 the next time it opens.</source>
        <translation>Tolva は次回の起動時から %1 を使います。</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>作成者名:</translation>
    </message>
    <message>
        <source>Shown with your comments and highlights in other PDF apps.</source>
        <translation>ほかの PDF アプリケーションで、あなたのコメントやハイライトとともに表示されます。</translation>
    </message>
    <message>
        <source>Starting color:</source>
        <translation>最初の色:</translation>
    </message>
    <message>
        <source>No saved signatures yet.</source>
        <translation>保存された署名はまだありません。</translation>
    </message>
    <message>
        <source>Signatures are kept in Tolva&apos;s private folder on this computer, never inside your documents until you place one.</source>
        <translation>署名はこのコンピュータ上の Tolva 専用フォルダに保管され、配置するまで書類の中に入ることはありません。</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>新しい署名…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Ask and Summarize with a language model on this computer</source>
        <translation>このコンピュータ上の言語モデルで質問・要約</translation>
    </message>
    <message>
        <source>Runs on this computer with a language model server of your own. Tolva never uploads your documents, and has no account, analytics or tracking.</source>
        <translation>このコンピュータで、あなた自身の言語モデルサーバを使って動作します。Tolva が書類をアップロードすることはなく、アカウント、分析、トラッキングもありません。</translation>
    </message>
</context>
<context>
    <name>tolva::SignBar</name>
    <message>
        <source>Sign</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>チェックマーク</translation>
    </message>
    <message>
        <source>Cross Mark</source>
        <translation>バツ印</translation>
    </message>
    <message>
        <source>Click a field to fill it, or pick something to place</source>
        <translation>フィールドをクリックして入力するか、配置するものを選んでください</translation>
    </message>
    <message>
        <source>Click where you want to sign</source>
        <translation>署名する場所をクリック</translation>
    </message>
    <message>
        <source>Click to type on the page</source>
        <translation>クリックしてページに入力</translation>
    </message>
    <message>
        <source>Click to add today&apos;s date</source>
        <translation>クリックして今日の日付を追加</translation>
    </message>
    <message>
        <source>Click to place the mark</source>
        <translation>クリックして印を配置</translation>
    </message>
    <message>
        <source>No saved signatures</source>
        <translation>保存された署名はありません</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Delete Signature</source>
        <translation>署名を削除</translation>
    </message>
    <message>
        <source>Signature %1</source>
        <translation>署名 %1</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>新しい署名…</translation>
    </message>
</context>
<context>
    <name>tolva::SignatureCaptureSheet</name>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <source>New Signature</source>
        <translation>新しい署名</translation>
    </message>
    <message>
        <source>Black Ink</source>
        <translation>黒インク</translation>
    </message>
    <message>
        <source>Blue Ink</source>
        <translation>青インク</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>署名を保存</translation>
    </message>
    <message>
        <source>Sign here with your trackpad or mouse</source>
        <translation>トラックパッドかマウスでここに署名してください</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>画像を選択…</translation>
    </message>
    <message>
        <source>A photo of your signature on white paper works best.</source>
        <translation>白い紙に書いた署名の写真が最適です。</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>The signature could not be made.</source>
        <translation>署名を作成できませんでした。</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>署名を保存できませんでした。</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>画像を選択</translation>
    </message>
</context>
<context>
    <name>tolva::SignaturePad</name>
    <message>
        <source>Signature pad</source>
        <translation>署名パッド</translation>
    </message>
</context>
<context>
    <name>tolva::ThumbnailList</name>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使った項目を開く(&amp;R)</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>メニューを消去</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>移動(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Markup Tool</source>
        <translation>マークアップツール</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>ページ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウインドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>サイドバーを非表示</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaPDFView</name>
    <message>
        <source>Type here</source>
        <translation>ここに入力</translation>
    </message>
</context>
<context>
    <name>tolva::UndoManager</name>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 を取り消す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 をやり直す</translation>
    </message>
</context>
<context>
    <name>tolva::WelcomeView</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Change the real text of any PDF. Lines reflow, fonts match.</source>
        <translation>どんな PDF でも本物のテキストを変更できます。行は再配置され、フォントも揃います。</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>マークアップ</translation>
    </message>
    <message>
        <source>Highlight, underline, draw, comment.</source>
        <translation>ハイライト、下線、描画、コメント。</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>入力と署名</translation>
    </message>
    <message>
        <source>Fill forms and sign in seconds.</source>
        <translation>フォームの入力と署名が数秒で。</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Reorder, rotate, insert, merge, extract.</source>
        <translation>並べ替え、回転、挿入、結合、抽出。</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>墨消し</translation>
    </message>
    <message>
        <source>Remove text for good, then verify it&apos;s gone.</source>
        <translation>テキストを完全に削除し、消えたことを確認。</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Summaries and answers on this computer, with page citations.</source>
        <translation>このコンピュータ上での要約と回答、ページの引用付き。</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>Tolva へようこそ</translation>
    </message>
    <message>
        <source>Edit, sign and protect PDFs. Privately.</source>
        <translation>PDF を編集、署名、保護。プライベートに。</translation>
    </message>
    <message>
        <source>Open a PDF…</source>
        <translation>PDF を開く…</translation>
    </message>
    <message>
        <source>New Blank PDF</source>
        <translation>新規の空白 PDF</translation>
    </message>
    <message>
        <source>Show at launch</source>
        <translation>起動時に表示</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>できること</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使った項目</translation>
    </message>
</context>
</TS>
